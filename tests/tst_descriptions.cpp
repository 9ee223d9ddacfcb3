// The category descriptions hold together: every column a page reads lies inside its table, and every
// control of a page has a name of its own. A field added with a column past the table's width, or
// with a name that another control already has, fails here before any page is built.
#include "pages/categories/Categories.h"
#include "pages/categories/Fields.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Category)

namespace {

QString nameOf(std::string_view name) {
    return qtText(name);
}

// The columns that the description reads, each with what reads it.
QList<QPair<QString, int>> columnsRead(const CategoryDescription& description) {
    QList<QPair<QString, int>> read;
    for (const FieldDesign& field : fieldsOf(description)) {
        const QString what =
            QStringLiteral("field %1").arg(nameOf(field.value.exists() ? field.value.name : field.swatch.name));
        if (field.column != NoColumn) {
            read.append({what, field.column});
        }
        if (field.rule.kind == RuleKind::Swatch) {
            read.append({what + QStringLiteral(" (blue)"), field.column + 2});
        }
    }
    for (const NumberCell& number : description.numbers) {
        read.append({QStringLiteral("number ") + nameOf(number.name), number.column});
    }
    for (const SizeBoxDesign& box : description.sizeBoxes.boxes) {
        if (box.hookSizeColumn != NoColumn) {
            read.append({QStringLiteral("size box ") + nameOf(box.box.name), box.hookSizeColumn});
        }
    }
    if (description.picture.column != NoColumn) {
        read.append({QStringLiteral("picture"), description.picture.column});
    }
    if (description.hookLink.referenceColumn != NoColumn) {
        read.append({QStringLiteral("hook link"), description.hookLink.referenceColumn});
    }
    if (description.title.colourColumn != NoColumn) {
        read.append({QStringLiteral("title colour"), description.title.colourColumn});
    }
    return read;
}

// The names of the page's controls, one entry for each control.
QStringList controlNames(const CategoryDescription& description) {
    QStringList names{nameOf(description.pageName), nameOf(description.list.name), nameOf(description.title.name),
                      nameOf(description.picture.name)};
    if (!description.hookLink.button.empty()) {
        names << nameOf(description.hookLink.button);
    }
    QSet<const BoxDesign*> boxes;
    for (const FieldDesign& field : fieldsOf(description)) {
        for (const std::string_view name : {field.caption.name, field.value.name, field.swatch.name}) {
            if (!name.empty()) {
                names << nameOf(name);
            }
        }
        if (field.box && !boxes.contains(field.box)) {
            boxes.insert(field.box);
            names << nameOf(field.box->name);
        }
    }
    return names;
}

void everyCategory() {
    QTest::addColumn<Category>("category");
    for (Category category : pageOrder()) {
        QTest::newRow(describe(category).key.data()) << category;
    }
}

} // namespace

class TestDescriptions : public QObject {
    Q_OBJECT

private slots:
    void columnsLieInsideTheTable_data() { everyCategory(); }
    void columnsLieInsideTheTable() {
        QFETCH(Category, category);
        const CategoryDescription& description = describe(category);
        for (const auto& [what, column] : columnsRead(description)) {
            QVERIFY2(
                column > 0 && column < description.columns,
                qPrintable(QStringLiteral("%1 reads column %2 of %3").arg(what).arg(column).arg(description.columns)));
        }
    }

    void everyControlHasANameOfItsOwn_data() { everyCategory(); }
    void everyControlHasANameOfItsOwn() {
        QFETCH(Category, category);
        QStringList seen;
        for (const QString& name : controlNames(describe(category))) {
            QVERIFY2(!name.isEmpty(), "a control without a name");
            QVERIFY2(!seen.contains(name), qPrintable(name + QStringLiteral(" names two controls")));
            seen << name;
        }
    }
};

QTEST_GUILESS_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
