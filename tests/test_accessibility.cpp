#include "form1.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// What a screen reader is told about each control.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxes_data();
    void boxes();
    void button();

private:
    std::unique_ptr<Form1> form_;
};

void TestAccessibility::init()
{
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestAccessibility::cleanup()
{
    form_.reset();
}

void TestAccessibility::boxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");

    const auto row = [](const char* box, const char* name, bool readOnly) {
        QTest::newRow(box) << QString::fromUtf8(name) << readOnly;
    };
    row("Text1", "Rozmiar felgi, Wzorcowa opona, cale", false);
    row("Text2", "Rozmiar felgi, Tarkon, cale", false);
    row("Text3", "Szerokość opony, Wzorcowa opona, mm", false);
    row("Text4", "Szerokość opony, Tarkon, mm", false);
    row("Text5", "Profil opony, Wzorcowa opona, %", false);
    row("Text6", "Profil opony, Tarkon, %", false);
    row("Text7", "Średnica koła, Wzorcowa opona, mm", true);
    row("Text8", "Średnica koła, Tarkon, mm", true);
    row("Text9", "Różnica średnicy koła, mm", true);
    row("Text10", "Różnica w prędkości, %", true);
    row("Text11", "50 km/h, Tarkon, km/h", true);
    row("Text12", "100 km/h, Tarkon, km/h", true);
    row("Text13", "150 km/h, Tarkon, km/h", true);
}

void TestAccessibility::boxes()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    auto* box = form_->findChild<QLineEdit*>(QString::fromLatin1(QTest::currentDataTag()));
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(box);
    QVERIFY(a11y);
    QCOMPARE(a11y->role(), QAccessible::EditableText);
    QCOMPARE(a11y->text(QAccessible::Name), name);
    QCOMPARE(bool(a11y->state().readOnly), readOnly);
    QCOMPARE(bool(a11y->state().focusable), true);
    // The figure itself is what the reader reads as the value.
    QCOMPARE(a11y->text(QAccessible::Value), box->text());
}

void TestAccessibility::button()
{
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Command1"));
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(a11y->role(), QAccessible::Button);
    QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("Zamknij"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Rolvant v1.0"));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
