// The program's help as a Windows message box shows it.
#pragma once

#include <QString>

// Qt's help text made for a message box in a proportional font: the usage line names the program
// by its file name alone, not the full path it was started by; each option's names and its
// description are parted by a tab, which the box aligns; and "/?" is listed with --help.
QString HelpForMessageBox(const QString& qtHelp);
