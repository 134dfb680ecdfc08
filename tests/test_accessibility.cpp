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
    void namesTellRowColumnAndUnit();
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
    QTest::addColumn<QString>("box");
    for (int n = 1; n <= 13; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Text%1").arg(n)))
            << QStringLiteral("Text%1").arg(n);
}

void TestAccessibility::boxes()
{
    // The names themselves live in the form; what matters here is that the
    // reader is told them, with the box's state and its figure as the value.
    QFETCH(QString, box);
    auto* edit = form_->findChild<QLineEdit*>(box);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(a11y);
    QCOMPARE(a11y->role(), QAccessible::EditableText);
    QCOMPARE(a11y->text(QAccessible::Name), edit->accessibleName());
    QCOMPARE(bool(a11y->state().readOnly), edit->isReadOnly());
    QCOMPARE(bool(a11y->state().focusable), true);
    QCOMPARE(a11y->text(QAccessible::Value), edit->text());
}

void TestAccessibility::namesTellRowColumnAndUnit()
{
    // Every box has a name of its own, made of its row, its column (where the
    // row has two) and its unit, so no two boxes sound alike.
    QStringList names;
    for (const QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
        const QString name = edit->accessibleName();
        QVERIFY2(name.count(u',') >= 1, qPrintable(edit->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
    }
    QCOMPARE(names.size(), 13);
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
