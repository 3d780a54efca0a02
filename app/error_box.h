// The program's output for ShowError: a modal message box.
#pragma once

#include <QString>

// Shows the message in a modal box with the critical icon and one OK
// button, under the application's title, and returns when it is dismissed.
void showErrorBox(const QString& message);

// The same box with the warning icon: for what the program does all the
// same, but the user should know.
void showWarningBox(const QString& message);

// Makes showErrorBox the output of FontModule::ShowError; the stand-ins'
// reasons stay on stderr.
void useErrorBox();
