// What screen readers get from the windows, read through Qt's accessibility interfaces as the
// platform bridges read them.
#include "TestSupport.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // The frame reads its caption, each list its page's name, the J buttons what they do.
    void windowListsAndButtonsAreNamed() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        QCOMPARE(accessible(window.get())->role(), QAccessible::Window);
        QCOMPARE(accessible(window.get())->text(QAccessible::Name), QStringLiteral("Brenk Rudida 3.0 (en)"));
        for (Category category : pageOrder()) {
            QCOMPARE(accessible(window->list(category))->text(QAccessible::Name),
                     qtText(describe(category).tabCaption));
        }
        for (Category category : {Category::Lures, Category::Flies}) {
            auto* button = control<QPushButton>(window->page(category), qtText(describe(category).hookLink.button));
            QCOMPARE(button->text(), QStringLiteral("J"));
            QCOMPARE(button->toolTip(), QStringLiteral("Информация о крючке"));
            QCOMPARE(accessible(button)->text(QAccessible::Name), QStringLiteral("Show this hook on the Hooks page"));
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
