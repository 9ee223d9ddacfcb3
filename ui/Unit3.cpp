/*
 * Builds the About window, a fixed text in a read-only editor that fills a dialog. The constructor
 * prepares everything once but does not show the window. Each later showing passes through
 * showEvent, which applies the window system hint before Qt handles the event.
 */
#include "ui/Unit3.h"

#include "ui/DesignPalette.h"
#include "ui/Fonts.h"
#include "ui/WindowSystemHints.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const char* const aboutLines[] = {
    "The information utility, shows the information on tackles. ",
    "",
    "Some parameters of tackles are accessible to all and in program FS2, ",
    "and the some are hidden from the majority of users. I have tried ",
    "to give fuller information on various tackles, I hope, that this ",
    "information will be useful to you.",
    "",
    "All the data shown by the program, are taken from files of the ",
    "description of tackles. Some of these data simply information, others ",
    "are the important parameters or participate in calculations of other ",
    "important parameters.",
    "",
    "The information stands out about following tackles: Lures, Flies, ",
    "Hooks, Reels, Lines, Rods, Feeders, Floats, Bait and Groundbait.",
};
} // namespace

// A dialog for Qt, so that window systems keep it above its owner, yet with every title-bar control
// of an ordinary window.
TForm3::TForm3(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    DesignPalette::applyTo(this);
    setWindowTitle(QStringLiteral("About Brenk Rudida"));
    // Makes the dialog block its owner even when it is opened with show() rather than exec().
    setModal(true);
    resize(368, 289);
    move(240, 167);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Description"));
    Memo1->setReadOnly(true);
    // Long lines have to wrap at the editor's width, because the horizontal scroll bar is switched
    // off below.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(Fonts::sansSerif(11));
    QStringList lines;
    for (const char* line : aboutLines) {
        // The text is read as Latin-1, so a character outside that set in the array would come out
        // garbled.
        lines << QString::fromLatin1(line);
    }
    Memo1->setPlainText(lines.join(u'\n'));

    auto* layout = new QVBoxLayout(this);
    // Without margins the editor covers the dialog's whole area, 368 by 289 at first, and follows
    // it when resized.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

void TForm3::showEvent(QShowEvent* event) {
    WindowSystemHints::markOrdinaryWindow(*this);
    QDialog::showEvent(event);
}
