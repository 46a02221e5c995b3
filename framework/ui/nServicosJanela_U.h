// The window services the headless core calls through its hooks, installed
// together: questions and notices as dialogs, the period selection dialog,
// progress of a run no form follows, the parameter-set editors, screens by
// class name, a register's reports and web pages in the default browser.
#pragma once

// Called once by the desktop start (nIniciarJanelas); calling it again puts
// back every service a test or a form replaced.
void nInstalarServicosJanela();
