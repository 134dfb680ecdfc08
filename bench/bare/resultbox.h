// The bare form's result box: a plain QLineEdit, with none of the program's behaviour.
#pragma once

#include <QLineEdit>

class ResultBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
};
