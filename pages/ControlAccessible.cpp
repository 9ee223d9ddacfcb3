/*
 * Gives labels, swatches and picture boxes an accessible interface and announces their changes to
 * assistive tools. Qt asks the factory, registered once, for an interface by class name; the
 * interface then reads its widget anew at each query, so no text or colour is cached here. News
 * travels the other way through one helper, which raises a Qt event only while a listener is
 * present and the control is visible. Captions and values find each other through the label's
 * buddy, so a relation exists only once that buddy is set.
 */
#include "pages/ControlAccessible.h"

#include "pages/AccessibleEvents.h"
#include "pages/ScreenReader.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The captions beside `control` that name it.
Relations captionsOf(QWidget* control) {
    Relations captions;
    QWidget* holder = control->parentWidget();
    if (!holder) {
        // A control without a parent has no siblings, so nothing can caption it.
        return captions;
    }
    // Only direct children of the same parent are searched: a caption that stands in another box
    // is not found, even if its buddy is this control.
    for (TLabel* label : holder->findChildren<TLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control) {
            captions.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        }
    }
    return captions;
}

// A label: static text whose name and text are the text as drawn, mnemonic marks removed.
class LabelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelInterface(TLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The cast holds because the constructor takes nothing but a TLabel.
    TLabel* label() const { return static_cast<TLabel*>(widget()); }
    QString shown() const { return label()->displayText(); }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? shown() : QAccessibleWidget::text(kind);
    }

    // A value is labelled by its caption; a caption is the label of its value.
    Relations relations(QAccessible::Relation match) const override {
        Relations related;
        // `match` is a set of flags, so one query may ask for both directions and get both. The
        // relation tells what the returned object is to this one: Label for a caption that names
        // it, Labelled for the value it names.
        if (match & QAccessible::Label) {
            related = captionsOf(label());
        }
        if ((match & QAccessible::Labelled) && label()->buddy()) {
            related.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        }
        return related;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The class has two interface bases, and the cast moves the pointer to the text part. A
        // bare `this` returned as void* would point at the wrong base.
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The text cannot be selected or edited, and has no cursor.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString text = shown();
        // A negative end, or one past the text, means up to the end. With "Weight", offsets 2 and
        // -1 give "ight", while 4 and 2 give an empty string because the start is not before the
        // end.
        if (endOffset < 0 || endOffset > text.size()) {
            endOffset = int(text.size());
        }
        startOffset = std::max(startOffset, 0);
        return startOffset < endOffset ? text.mid(startOffset, endOffset - startOffset) : QString();
    }

    int characterCount() const override { return int(shown().size()); }

    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        // No attributes are reported, and the range set above makes the whole text a single run.
        return {};
    }

    // Where the label draws the character, on the screen: the text stands at the label's top,
    // at its left or right edge or centred, as its alignment says.
    QRect characterRect(int offset) const override {
        const QString text = shown();
        // The position just after the last character is out of range too, as no character is drawn
        // there.
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(label()->font());
        // The room left over decides where the text starts. In a label 100 wide, a text 60 wide
        // leaves 40: it starts at 40 if right-aligned, at 20 if centred, otherwise at 0. The value
        // is negative when the text is wider than the label.
        const int spare = label()->width() - metrics.horizontalAdvance(text);
        const Qt::Alignment alignment = label()->alignment();
        const int textLeft = alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;
        // A character starts where the text before it ends, so its left edge is the width of that
        // part.
        const QPoint topLeft(textLeft + metrics.horizontalAdvance(text.left(offset)), 0);
        return {label()->mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height())};
    }

    int offsetAtPoint(const QPoint& point) const override {
        // `point` is in screen coordinates, like the rectangles it is tested against. The text is
        // measured again at each step, which suits short labels; a long text would make this slow.
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
};

// A colour swatch: a graphic named by its caption, its colour as its description.
class SwatchInterface : public QAccessibleWidget {
public:
    explicit SwatchInterface(TShape* swatch)
        : QAccessibleWidget(swatch, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        // The colour reads in the form "#rrggbb", so pure red is "#ff0000".
        if (kind == QAccessible::Description) {
            return static_cast<TShape*>(widget())->brushColour().name();
        }
        return QAccessibleWidget::text(kind);
    }

    Relations relations(QAccessible::Relation match) const override {
        return match & QAccessible::Label ? captionsOf(widget()) : Relations();
    }
};

// A picture box: a graphic named after the picture file it shows.
class PictureInterface : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureInterface(TImage* box)
        : QAccessibleWidget(box, QAccessible::Graphic) {}

    TImage* box() const { return static_cast<TImage*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return box()->showsPicture() ? box()->pictureName() : QStringLiteral("no picture");
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface) {
            return static_cast<QAccessibleImageInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    // Without a picture the size is invalid, not zero by zero.
    QSize imageSize() const override { return box()->showsPicture() ? box()->picture().size() : QSize(); }
    // The picture stands at the box's top-left corner.
    QPoint imagePosition() const override { return box()->mapToGlobal(QPoint(0, 0)); }
};

// Qt tries the object's own class name first and then those of its base classes, so a class
// derived from TLabel is served as a label too. The casts rely on the name matching the object. Qt
// takes ownership of the returned interface, and a null result lets it look elsewhere.
QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TLabel")) {
        return new LabelInterface(static_cast<TLabel*>(object));
    }
    if (className == QLatin1String("TShape")) {
        return new SwatchInterface(static_cast<TShape*>(object));
    }
    if (className == QLatin1String("TImage")) {
        return new PictureInterface(static_cast<TImage*>(object));
    }
    return nullptr;
}

// The event can live on the stack because updateAccessibility() is done with it on return.
void send(QWidget* control, QAccessible::Event kind) {
    if (ControlAccessible::reportsChangesOf(control)) {
        QAccessibleEvent event(control, kind);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

namespace ControlAccessible {

void installFactory() {
    // The static's initialiser runs on the first call only, so later calls register nothing again.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        AccessibleEvents::install();
        return true;
    }();
    (void)installed;
}

bool reportsChangesOf(const QWidget* control) {
    // isVisible() is also false when a parent is hidden, so a control on a page that is not shown
    // stays silent.
    return ScreenReader::listens() && control->isVisible();
}

void textChanged(QWidget* label, const QString& shownBefore, const QString& shownNow) {
    // Moving between two records that both show "10" raises no event.
    if (shownBefore != shownNow) {
        send(label, QAccessible::NameChanged);
    }
}

void nameChanged(QWidget* control) {
    send(control, QAccessible::NameChanged);
}

void descriptionChanged(QWidget* control) {
    send(control, QAccessible::DescriptionChanged);
}

} // namespace ControlAccessible
