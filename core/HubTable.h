#pragma once
#include "Kov1State.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The main window as data: its menus, pictures, pop-up lists and what each item does.
// Controls are named as the access rights name them: array and index joined by "_" ("Db_0",
// "Image0_1"); a pop-up list item is "List1_<PickType>_<digit>".
namespace talvern {

enum class HubAction {
    Nothing,
    SetPrinterFont,
    PrinterSetup,
    OpenForm,      // the task form `form`, modally
    TrialBalance,  // ComputeTriabalance: the DATN pass, then the MDAN pass
    Help,
    Exit,
    PopupList,     // the picture's pop-up list
    Processing,    // List1 emptied and shown; "Compute &Trial Balance" enabled
};

struct HubItem {
    QString control;
    QString taskCode;              // "" when the item sets none
    bool systemLoginOnly = false;  // code and action for user "000" only
    bool stamps = false;           // stamps the start and logs at its end
    bool ignoresErrors = false;
    HubAction action = HubAction::Nothing;
    QString form;                  // OpenForm: the form's name
    QString argument;              // handed to the form: the edit form's Command2 caption
    QString caption;               // the task as the menu names it, for messages about it
};

struct MenuEntry {
    QString control;
    QString caption;
    QString parent;        // "" for the menu bar
    bool submenu = false;  // opens a submenu; its handler runs when the submenu opens
};

struct PictureEntry {
    QString control;
    QString frame;         // "" for none
    QString label;         // its label's caption
};

struct PopupItem {
    QString caption;
    int length = 0;        // the item's text is the caption padded to this length, its digit last
    int digit = 0;
    bool systemLoginOnly = false;
};

struct PopupList {
    QString picture;
    int pickType = 0;
    int group = 0;         // DeniedTasks(group, subgroup, digit) hides an item
    int subgroup = 0;
    QList<PopupItem> items;
    int heightTwips = 0;
    int widthTwips = 0;
    QString menuItemWhenEmpty;
};

class HubTable {
public:
    static const std::vector<HubItem>& items();
    static const HubItem* find(const QString& control);
    static QString listControl(int pickType, int digit);

    static const std::vector<MenuEntry>& menus();
    static const std::vector<PictureEntry>& pictures();
    // Frame name and caption, in their order on the window.
    static const QList<QPair<QString, QString>>& frames();

    static const std::vector<PopupList>& popupLists();
    static const PopupList* popupFor(const QString& picture);
    // The texts of the list's items that the user may see, in order.
    static QStringList popupTexts(const PopupList& list, const Kov1State& state);
    static QString itemText(const PopupItem& item);
    // The digit an item's text ends with; 0 for an empty text or one that ends in no digit.
    static int digitOf(const QString& itemText);
};

} // namespace talvern
