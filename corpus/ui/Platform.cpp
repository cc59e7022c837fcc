#include "Platform.h"

#include "MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProcess>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Where the items of an open menu are seen: the menu within its frame (and below its tear-off
// line), less the scroll arrow at the top, which shows once the menu has scrolled, and the one
// at the bottom, which shows while items reach below the menu.
QRect seenArea(const QMenu *menu)
{
    const QStyle *style = menu->style();
    const int frame = style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu);
    const int margin = style->pixelMetric(QStyle::PM_MenuVMargin, nullptr, menu);
    const int arrow = style->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, menu);
    int top = frame;
    if (menu->isTearOffEnabled())
        top += style->pixelMetric(QStyle::PM_MenuTearoffHeight, nullptr, menu);
    int bottom = menu->height() - frame;
    QRect items;
    for (QAction *a : menu->actions())
        items |= menu->actionGeometry(a);
    if (items.top() < top + margin + menu->contentsMargins().top())
        top += arrow;
    if (items.bottom() >= bottom - margin - menu->contentsMargins().bottom())
        bottom -= arrow;
    return QRect(0, top, menu->width(), bottom - top);
}

// Scrolls the menu until its active item is whole in view, or as far as it goes. The menu
// scrolls an item at a time as the wheel turns it, which chooses nothing and opens no submenu
// (QMenu::setActiveAction would scroll to the item too, but opens the submenu of one at once).
void showActiveItem(QMenu *menu)
{
    QAction *item = menu->activeAction();
    if (!item)
        return;
    QRect at = menu->actionGeometry(item);
    const auto seen = [menu, &at] {
        const QRect area = seenArea(menu);
        return at.top() >= area.top() && at.bottom() <= area.bottom();
    };
    if (at.isEmpty() || seen())
        return;
    const bool above = at.top() < seenArea(menu).top();
    const QPointF middle = QRectF(menu->rect()).center();
    for (;;) {
        QWheelEvent turn(middle, menu->mapToGlobal(middle), QPoint(), QPoint(0, above ? 120 : -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        static_cast<QObject *>(menu)->event(&turn);
        const QRect now = menu->actionGeometry(item);
        if (now == at)
            return;  // the menu goes no further
        at = now;
        if (seen())
            return;
    }
}

// Shows the item the keys choose in a menu that scrolls. Qt scrolls such a menu to the item
// an arrow key moves to, except Up in a menu where nothing is chosen yet: it chooses the last
// item and leaves it below the menu, where Enter would run a command the user cannot read.
// So the menu takes the key first; then its active item is brought into view.
class MenuKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        QPointer<QMenu> menu = qobject_cast<QMenu *>(obj);
        if (!menu)
            return false;
        // The menu handles the key here, as it would next: a menu is a window of its own, so
        // the key goes nowhere else.
        static_cast<QObject *>(menu.data())->event(e);
        // (The key may have run an item, which closed the menu or even deleted it.)
        if (menu && menu->isVisible())
            showActiveItem(menu);
        return true;
    }
};

MenuKeys *menuKeys()
{
    static QPointer<MenuKeys> keys;
    if (!keys)
        keys = new MenuKeys(qApp);
    return keys;
}

// The application's style: the hint pause of the program, a clear mark on the control that has
// the keyboard focus, and menus that scroll, showing the item their keys choose. The base
// style's own focus mark is faint or missing on many controls (radio buttons, check boxes,
// default buttons, tables whose current cell is a fixed one); and it lays out a menu taller
// than the screen in columns, which on a small screen are wider than the screen and cut.
class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle *base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *answer) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay && pause >= 0)
            return pause;
        // A menu taller than the screen stands in one column and scrolls (its arrows, the wheel,
        // the arrow keys).
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QMenu *>(widget))
            widget->installEventFilter(menuKeys());
    }
    void unpolish(QWidget *widget) override
    {
        if (qobject_cast<QMenu *>(widget))
            widget->removeEventFilter(menuKeys());
        QProxyStyle::unpolish(widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect) {
            // Around the label of a button, or the current cell of a list or table: in the
            // highlight colour, or over a highlighted row in its text colour.
            // (A tab bar's current tab is "selected" too, but not highlighted.)
            const bool selected = (option->state & State_Selected) && !qobject_cast<const QTabBar *>(widget);
            outline(painter, option->rect,
                    option->palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The frame of a box, list or table with the focus, as an edit's shows it.
        if (element == PE_Frame && (option->state & State_HasFocus))
            outline(painter, option->rect, option->palette.color(QPalette::Highlight));
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // The base style marks a button with the focus by the outline the default button has
        // anyway: the focus is framed within it.
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        // The same for the current tab of a tab bar that has the focus: the base style's mark
        // there is a faint one of its own.
        if (element == CE_TabBarTabLabel && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            const int inset = 1 + pixelMetric(PM_DefaultFrameWidth, option, widget);
            focus.rect = option->rect.adjusted(inset + 1, inset, -inset - 1, -inset);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }
    int pause = -1;  // -1: the base style's

private:
    static void outline(QPainter *painter, const QRect &rect, const QColor &colour)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(colour, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// Gives every control whose hint is about to show the application's hint time, unless the
// control has its own.
class HintTimes : public QObject
{
public:
    using QObject::QObject;
    int hidePause = -1;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::ToolTip && obj->isWidgetType()) {
            auto *w = static_cast<QWidget *>(obj);
            if (w->toolTipDuration() < 0)
                w->setToolTipDuration(hidePause);
        }
        return false;
    }
};

} // namespace

namespace Platform {

void installStyle()
{
    if (!dynamic_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

void setHintPause(int ms)
{
    installStyle();
    static_cast<ProgramStyle *>(QApplication::style())->pause = ms;
}

void setHintHidePause(int ms)
{
    static QPointer<HintTimes> times;
    if (!times) {
        times = new HintTimes(qApp);
        qApp->installEventFilter(times);
    }
    times->hidePause = ms;
}

void installFontSubstitutions()
{
    // Quranic Uthmani script and the other Arabic faces the windows name.
    QFont::insertSubstitutions(QStringLiteral("KFGQPC Uthmanic Script HAFS"),
                               {QStringLiteral("Amiri Quran"), QStringLiteral("Amiri")});
    // The dotless face: the text itself is mapped to the undotted letter forms.
    QFont::insertSubstitutions(QStringLiteral("DQ7 Quran Koufi A"),
                               {QStringLiteral("Noto Kufi Arabic"), QStringLiteral("Amiri")});
    QFont::insertSubstitutions(QStringLiteral("Simplified Arabic"),
                               {QStringLiteral("KacstOne"), QStringLiteral("Amiri")});
    QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"),
                               {QStringLiteral("Amiri"), QStringLiteral("KacstBook")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("KacstOne")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

namespace {

struct NamedColour { const char *name; QRgb rgb; };
// The platform's colour names with their values.
const NamedColour kFixedColours[] = {
    {"clBlack", 0x000000},   {"clMaroon", 0x800000}, {"clGreen", 0x008000},
    {"clOlive", 0x808000},   {"clNavy", 0x000080},   {"clPurple", 0x800080},
    {"clTeal", 0x008080},    {"clGray", 0x808080},   {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},     {"clLime", 0x00FF00},   {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},    {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF},   {"clLtGray", 0xC0C0C0}, {"clDkGray", 0x808080},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0},
    {"clMedGray", 0xA0A0A4}};

struct SystemColour { const char *name; QPalette::ColorRole role; };
// The system colours: the roles of the application's palette.
const SystemColour kSystemColours[] = {
    {"clWindow", QPalette::Base},       {"clWindowText", QPalette::Text},
    {"clBtnFace", QPalette::Button},    {"clBtnText", QPalette::ButtonText},
    {"clHighlight", QPalette::Highlight}, {"clHighlightText", QPalette::HighlightedText},
    {"clInfoBk", QPalette::ToolTipBase}, {"clInfoText", QPalette::ToolTipText},
    {"clMenu", QPalette::Window},       {"clMenuText", QPalette::WindowText}};

} // namespace

QStringList colourNames()
{
    QStringList names;
    for (const NamedColour &n : kFixedColours)
        names.append(QLatin1String(n.name));
    for (const SystemColour &s : kSystemColours)
        names.append(QLatin1String(s.name));
    return names;
}

QColor colourFromName(const QString &name)
{
    for (const NamedColour &n : kFixedColours)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return QColor(n.rgb);
    const QPalette pal = QApplication::palette();
    for (const SystemColour &s : kSystemColours)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return pal.color(s.role);
    // "$00BBGGRR": a colour written as a number.
    if (name.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const uint v = name.mid(1).toUInt(&ok, 16);
        if (ok)
            return colourFromBgr(v);
    }
    return {};
}

QColor colourFromBgr(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void activateArabicKeyboard() {}

} // namespace Platform

QStringList Platform::calculatorPrograms()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

void Platform::openCalculator(QWidget *parent)
{
    Q_UNUSED(parent)   // the calculator is a program of its own; the message box centres itself
    // Only the fixed names are looked up and nothing is passed to the program.
    for (const QString &name : calculatorPrograms()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    Unit10::showMessage(kNoCalculator);
}
