// Kinds of stored values, shared by columns, fields, parameters and literals.
#pragma once

enum TnTipoDado : int {
    ftUnknown = 0,
    ftString,
    ftSmallint,    // 16-bit integer
    ftInteger,     // 32-bit integer
    ftLargeint,    // 64-bit integer
    ftFMTBcd,      // fixed point, NUMERIC(18,d)
    ftFloat,
    ftDate,
    ftDateTime,    // date and time to the millisecond
    ftTimeStamp = ftDateTime,
    ftMemo,        // long text
    ftBlob,
    ftBoolean,
};

inline bool TipoInteiro(TnTipoDado t) { return t == ftSmallint || t == ftInteger || t == ftLargeint; }
inline bool TipoTexto(TnTipoDado t) { return t == ftString || t == ftMemo; }
