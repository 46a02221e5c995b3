// Kinds of generated controls, for fields and process parameters alike.
#pragma once

enum TnTipoControle : int {
    ntcDefault = 0,       // chosen from the value's type
    ntcEdit,
    ntcComboBox,          // value list
    ntcCheckListBox,      // several values of the list, stored ";"-joined
    ntcLink,              // lookup into another register
    ntcLinkEdit,
    ntcMultiSelecao,      // several codes, as an interval text
    ntcActData,           // date picker
    ntcActDataHora,       // date-time picker
    ntcMesAno,
    ntcHora,
    ntcActEmail,
    ntcActHomePage,
    ntcMemo,
    ntcHtml,
    ntcDBRichEditJedi,    // rich text
    ntcRichEdit,
    ntcPowerParam,        // a parameter set of its own
    ntcCheckBox,
    ntcRadioGroup,
    ntcSpinEdit,
    ntcCurrency,
    ntcMask,
    ntcLookupComboBox,
    ntcImage,
    ntcLabel,
    ntcButton,
    ntcColor,
    ntcFile,
    ntcDirectory,
    ntcPassword,
    ntcCalc,
    ntcGrid,
    ntcListBox,
    ntcTreeView,
};
