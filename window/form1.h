// The calculator's only window.
//
// How a keystroke reaches the output boxes: an input box's textChanged
// signal is its Change event. The matching handler (Text1_Change to
// Text6_Change) stores the box's text in its field and calls Oblicz. Oblicz
// hands the six fields and the output boxes' texts to the core's
// recalculation pass and writes back only the boxes the pass returns. All of
// it runs synchronously inside the signal, on the GUI thread.
#pragma once

#include "recalculation.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class QApplication;
class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text5_Change();
    void Text6_Change();
    void Command1_Click();
    void Oblicz();

    // The stored inputs: reference tyre (1) and candidate tyre (2).
    rolvant::InputValue Felga1{0.0};
    rolvant::InputValue Felga2{0.0};
    rolvant::InputValue Szerokosc1{0.0};
    rolvant::InputValue Szerokosc2{0.0};
    rolvant::InputValue Profil1{0.0};
    std::optional<std::int16_t> Profil2; // empty while Text6 holds no usable number

    // The user's decimal separator, read once from the system locale.
    std::string separator_;

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
};

// Sets up the application around the window: ties it to its desktop entry
// now, and installs Qt's own texts in Polish (a box's context menu and the
// like) and the icon once the window has painted its first frame.
void PrepareApplication(QApplication& app);

// What PrepareApplication leaves until after the first frame.
void InstallPolishTextsAndIcon(QApplication& app);
