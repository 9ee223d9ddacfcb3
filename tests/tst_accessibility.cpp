// What screen readers get from the windows, read through Qt's accessibility interfaces as the
// platform bridges read them: every label as the text it draws, each value labelled by its
// caption from the category descriptions, swatches and pictures as named graphics.
#include "TestSupport.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "pages/categories/Fields.h"
#include "pages/categories/RecordText.h"

#include <QAccessible>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Every object reached by walking the accessibility tree down from `root`.
QSet<QObject*> reachedFrom(QAccessibleInterface* root) {
    QSet<QObject*> reached;
    QList<QAccessibleInterface*> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        reached.insert(node->object());
        for (int i = 0; i < node->childCount(); ++i) {
            pending.append(node->child(i));
        }
    }
    return reached;
}

// The objects that `object` has the relation `relation` with.
QList<QObject*> related(QObject* object, QAccessible::Relation relation) {
    QList<QObject*> objects;
    for (const auto& [other, kind] : accessible(object)->relations(relation)) {
        if (kind == relation) {
            objects << other->object();
        }
    }
    return objects;
}

QWidget* pageOf(TForm1* window, int pageIndex) {
    return window->PageControl1->widget(pageIndex);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Each page after a pick, and the program page: every visible label reads what it draws.
    void everyLabelReadsAsDrawn_data() {
        QTest::addColumn<int>("pageIndex");
        // The program page stands between Rods and Baits.
        QStringList captions;
        for (Category category : pageOrder()) {
            captions << qtText(describe(category).tabCaption);
        }
        captions.insert(8, QStringLiteral("Brenk Rudida"));
        for (int i = 0; i < captions.size(); ++i) {
            QTest::newRow(qPrintable(captions[i])) << i;
        }
    }
    void everyLabelReadsAsDrawn() {
        QFETCH(int, pageIndex);
        ProgramFixture fixture;
        fixture.useSampleData();
        auto window = fixture.createMainWindow();
        QWidget* page = pageOf(window.get(), pageIndex);
        if (auto* list = page->findChild<TStringGrid*>()) {
            pick(window.get(), list->objectName(), 2);
        } else {
            window->PageControl1->setCurrentWidget(page);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QSet<QObject*> reached = reachedFrom(accessible(window.get()));
        const QList<TLabel*> labels = page->findChildren<TLabel*>();
        QVERIFY(labels.size() >= 11);
        for (TLabel* label : labels) {
            if (!label->isVisible()) {
                continue;
            }
            const QString shown = label->displayText();
            QVERIFY2(reached.contains(label), qPrintable(label->objectName()));
            QAccessibleInterface* read = accessible(label);
            QCOMPARE(read->role(), QAccessible::StaticText);
            QCOMPARE(read->text(QAccessible::Name), shown);
            QAccessibleTextInterface* text = read->textInterface();
            QVERIFY2(text, qPrintable(label->objectName()));
            QCOMPARE(text->characterCount(), shown.size());
            QCOMPARE(text->text(0, text->characterCount()), shown);
        }
        for (QWidget* graphic : page->findChildren<QWidget*>()) {
            if (qobject_cast<TShape*>(graphic) || qobject_cast<TImage*>(graphic)) {
                QVERIFY2(reached.contains(graphic), qPrintable(graphic->objectName()));
                QCOMPARE(accessible(graphic)->role(), QAccessible::Graphic);
            }
        }
    }

    // Each value and swatch is labelled by its caption, both as the category describes them,
    // and the program page's count by its category's name.
    void valuesAreLabelledByTheirCaptions_data() {
        QTest::addColumn<int>("category");
        for (int i = 0; i < CategoryCount; ++i) {
            QTest::newRow(describe(Category(i)).key.data()) << i;
        }
    }
    void valuesAreLabelledByTheirCaptions() {
        QFETCH(int, category);
        const CategoryDescription& description = describe(Category(category));
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        QWidget* page = window->page(description.category);

        for (const FieldDesign& field : fieldsOf(description)) {
            if (!field.value.exists() && !field.swatch.exists()) {
                continue;
            }
            QWidget* value =
                control<QWidget>(page, qtText(field.value.exists() ? field.value.name : field.swatch.name));
            if (field.caption.exists()) {
                auto* caption = control<TLabel>(page, qtText(field.caption.name));
                QCOMPARE(related(value, QAccessible::Label), QList<QObject*>{caption});
                QCOMPARE(related(caption, QAccessible::Labelled), QList<QObject*>{value});
            } else {
                QVERIFY(related(value, QAccessible::Label).isEmpty());
            }
            if (field.swatch.exists()) {
                QCOMPARE(accessible(value)->text(QAccessible::Name), fieldName(field));
            } else if (!fieldName(field).isEmpty()) {
                QCOMPARE(accessible(value)->text(QAccessible::Description), fieldName(field));
            }
        }

        auto* count = control<TLabel>(window.get(), qtText(description.statistics.countLabel));
        const QList<QObject*> countCaptions = related(count, QAccessible::Label);
        QCOMPARE(countCaptions.size(), 1);
        QCOMPARE(qobject_cast<TLabel*>(countCaptions.first())->displayText(), qtText(description.statistics.caption));
    }

    // A mnemonic mark is not read, as it is not drawn; titles and creators read it as typed.
    // The text property holds the text as written.
    void labelsReadWithoutMnemonicMarks_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("read");
        QTest::newRow("value") << "Label223" << 3 << "R&&D &Rudd"
                               << "R&D Rudd";
        QTest::newRow("trailing mark") << "Label223" << 3 << "Rudd&"
                                       << "Rudd";
        QTest::newRow("title") << "Label177" << 0 << "Tom & Jerry"
                               << "Tom & Jerry";
        QTest::newRow("creator") << "Label354" << 50 << "A&&B &C"
                                 << "A&&B &C";
    }
    void labelsReadWithoutMnemonicMarks() {
        QFETCH(QString, label);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QString, read);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QStringList record(53, QStringLiteral("x"));
        record[column] = cell;
        fixture.writeRecords(QStringLiteral("lures.st3"), 53, {record});
        auto window = fixture.createMainWindow();
        auto* shown = control<TLabel>(window.get(), label);
        QCOMPARE(accessible(shown)->text(QAccessible::Name), read);
        QCOMPARE(accessible(shown)->textInterface()->text(0, -1), read);
        QCOMPARE(shown->property("text").toString(), cell);
    }

    // A picture box is named after the file it shows; hidden or empty, it reads "no picture".
    void pictureIsNamedAfterItsFile_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("read");
        const QByteArray jpeg = pictureBytes(Qt::red, "JPG");
        QTest::newRow("loaded") << "spoon.jpg" << jpeg << "spoon.jpg";
        QTest::newRow("other letter case") << "SPOON.JPG" << jpeg << "spoon.jpg";
        QTest::newRow("missing") << "gone.jpg" << jpeg << "no picture";
        QTest::newRow("empty file") << "spoon.jpg" << QByteArray() << "no picture";
    }
    void pictureIsNamedAfterItsFile() {
        QFETCH(QString, cell);
        QFETCH(QByteArray, file);
        QFETCH(QString, read);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        fixture.writeGameFile(QStringLiteral("graphics/lures/spoon.jpg"), file);
        QStringList record(53, QString());
        record[52] = cell;
        fixture.writeRecords(QStringLiteral("lures.st3"), 53, {record});
        auto window = fixture.createMainWindow();
        QCOMPARE(accessible(control<TImage>(window.get(), QStringLiteral("Image9")))->text(QAccessible::Name), read);
        // The Hooks page has no pictures.
        QCOMPARE(accessible(control<TImage>(window.get(), QStringLiteral("Image11")))->text(QAccessible::Name),
                 QStringLiteral("no picture"));
    }

    void swatchTellsItsColour() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QStringList record(53, QString());
        record[6] = QStringLiteral("255");
        record[7] = QStringLiteral("0");
        record[8] = QStringLiteral("128");
        fixture.writeRecords(QStringLiteral("lures.st3"), 53, {record});
        auto window = fixture.createMainWindow();
        QAccessibleInterface* swatch = accessible(control<TShape>(window.get(), QStringLiteral("Shape4")));
        QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Color"));
        QCOMPARE(swatch->text(QAccessible::Description), QStringLiteral("#ff0080"));
    }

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
