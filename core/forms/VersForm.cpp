/*
 * Builds a full-screen splash of centred bold captions and turns the user's first click or key
 * press into the proceed signal. goOn runs once, guarded by done_: it emits proceed, hides the
 * splash and schedules its deletion, so any later event does nothing.
 */
#include "VersForm.h"
#include "CentreForm.h"
#include "NamedControl.h"
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace talvern {

namespace {

QLabel* label(const char* name, const QString& text, const QFont& font)
{
    auto* l = namedLabel(name, text);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QFont boldFont(const char* family, double points, bool italic)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

} // namespace

VersForm::VersForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("VersForm"));
    setWindowTitle(QStringLiteral("Tenuro Kesande University, Kelo-Vun"));
    setFont(boldFont("MS Sans Serif", 24, false));
    // Strong focus lets the splash receive the key presses that end it.
    setFocusPolicy(Qt::StrongFocus);

    const QFont title = boldFont("Arial", 18, true);
    const QFont credit = boldFont("MS Sans Serif", 12, false);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(2);
    layout->addWidget(label("Label2", QStringLiteral("TALVERN PACKAGE"), title));
    layout->addWidget(label("Label3", QStringLiteral("(KOV)"), title));
    layout->addSpacing(24);
    layout->addWidget(label("Label5", QStringLiteral("Click Mouse or Press any key to Proceed"),
                            boldFont("MS Sans Serif", 9.75, true)));
    layout->addStretch(1);
    layout->addWidget(label("Label1", QStringLiteral("Talvern accounting package"), credit));
    layout->addWidget(label("Label4", QStringLiteral("Monthly accounts and expenditure control"), credit));
    layout->addWidget(label("Label6", QStringLiteral("Tenuro Kesande University, Kelo-Vun"), credit));
    layout->addStretch(2);

    // The whole screen, from its top left corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setFixedSize(area.size());
        CentreForm(*this, area);
    }
}

void VersForm::goOn()
{
    // Clicks or keys that arrive before the deferred delete runs do nothing.
    if (done_)
        return;
    done_ = true;
    // Proceed goes out while the splash is still shown, so the receiver opens its window before
    // this one hides.
    emit proceed();
    hide();
    // Deferred, because goOn runs inside this widget's own event handler.
    deleteLater();
}

void VersForm::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    goOn();
}

void VersForm::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    goOn();
}

} // namespace talvern
