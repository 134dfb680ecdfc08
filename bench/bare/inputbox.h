// The bare form's input box: a plain QLineEdit, with none of the program's behaviour.
#pragma once

#include <QLineEdit>

class InputBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
};
