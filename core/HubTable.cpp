/*
 * Holds the static tables that drive the main window: the handler each menu item, picture and
 * pop-up list item runs, the menu tree, the pictures and their frames, and the pop-up lists behind
 * the pictures. Each table is built on first use into a function-local static and returned by
 * reference, so the pointers from find and popupFor stay valid for the run. The controls and task
 * codes here are shared with AccessRights' table, and popupTexts filters a list by the DeniedTasks
 * cells that AccessRights marks.
 */
#include "HubTable.h"

namespace talvern {

namespace {

using A = HubAction;

// One row: control, code, for "000" only, stamps, ignores errors, action, form, argument, caption.
HubItem row(const char* control, const char* code, bool stamps, A action = A::Nothing, const char* form = "",
            const char* caption = "", const char* argument = "")
{
    const QString name = QString::fromLatin1(control);
    // The File and Db handlers and the Help menu run with errors ignored.
    const bool ignores = name.startsWith(u"File_") || name.startsWith(u"Db_") || name == u"MainMenu_4";
    // The form, argument and caption texts are filled in that order, the reverse of the
    // parameters' caption and argument; for Create_0 the argument is "&Edit" and the caption "Edit
    // Data", and "&Edit" and "&Load" are the Command2 captions of the Edit Form.
    return HubItem{name,
                   QString::fromLatin1(code),
                   false,
                   stamps,
                   ignores,
                   action,
                   QString::fromLatin1(form),
                   QString::fromLatin1(argument),
                   QString::fromLatin1(caption)};
}

HubItem systemLoginOnly(HubItem item)
{
    // Applied to a finished row; only File_3 and Image0_3, the two Set System Variables controls,
    // are restricted this way.
    item.systemLoginOnly = true;
    return item;
}

std::vector<HubItem> buildItems()
{
    // stamp and plain fill the stamps flag; the Data Definitions menu items are plain, while their
    // List1_4 counterparts stamp.
    constexpr bool stamp = true, plain = false;
    // A row with an empty code records no task; DataRef_1 shares code 111 with DataProf_1, as in
    // the access table.
    std::vector<HubItem> t{
        // Menus.
        row("Db_0", "000", stamp), row("Db_1", "001", stamp), row("Db_2", "002", stamp), row("Db_3", "003", stamp),
        row("File_0", "", stamp), row("File_4", "", stamp), row("File_5", "", stamp),
        row("File_1", "010", stamp, A::SetPrinterFont),
        row("File_2", "020", stamp, A::PrinterSetup),
        systemLoginOnly(row("File_3", "030", stamp, A::OpenForm, "SysStrucForm", "Set System Variables")),
        row("File_6", "060", stamp, A::OpenForm, "HelpFrm", "Load Help Messages"),
        row("File_11", "", stamp, A::Exit),
        row("DataDefinitions_0", "040", plain, A::OpenForm, "UserFrm", "Define Users"),
        row("DataDefinitions_1", "041", plain, A::OpenForm, "TaskAccessFrm", "Assign Tasks to Access Levels"),
        row("DataDefinitions_2", "042", plain, A::OpenForm, "TaskFrm", "Tasks"),
        row("Control_0", "050", stamp, A::OpenForm, "AuditFrm", "Audit Trail"),
        row("Create_0", "", plain, A::OpenForm, "EditForm", "Edit Data", "&Edit"),
        row("Create_1", "", plain, A::OpenForm, "EditForm", "Load Data", "&Load"),
        row("Create_2", "", plain, A::OpenForm, "CheckForm", "Edit Check"),
        row("Data_0", "", stamp), row("Data_1", "", stamp),
        row("Data_2", "", stamp, A::TrialBalance, "ComputeTriabalance", "Compute Trial Balance"),
        row("DataProf_0", "110", plain, A::OpenForm, "ChartFrm", "Chart of Accounts"),
        row("DataProf_1", "111", plain, A::OpenForm, "SupplierFrm", "Suppliers Codes"),
        row("DataRef_1", "111", plain), row("DataRef_2", "112", plain),
        row("Report_0", "", stamp),
        row("Report_1", "", stamp, A::OpenForm, "TransReportFrm", "Transactions (Daily Proof, Journal ...."),
        row("Profile_0", "", plain, A::OpenForm, "PChartFrm", "Charts of Account"),
        row("Profile_1", "", plain, A::OpenForm, "PSuppliersFrm", "Suppliers Codes"),
        row("MainMenu_4", "", plain, A::Help),
        // Pictures.
        row("Image0_0", "", stamp, A::PopupList),
        row("Image0_1", "010", stamp, A::SetPrinterFont),
        row("Image0_2", "020", stamp, A::PrinterSetup),
        systemLoginOnly(row("Image0_3", "030", stamp, A::OpenForm, "SysStrucForm", "Set System Variables")),
        row("Image0_4", "", stamp, A::PopupList), row("Image0_5", "", stamp, A::PopupList),
        row("Image1_0", "", stamp, A::PopupList), row("Image1_1", "", stamp, A::PopupList),
        row("Image1_2", "", stamp, A::Processing),
        row("Image3_0", "", stamp, A::PopupList), row("Image3_1", "", stamp, A::PopupList),
        row("Image4", "", plain, A::Exit),
        // Pop-up list items by PickType and digit.
        row("List1_0_0", "000", stamp, A::OpenForm, "BckForm", "Backup Database"),
        row("List1_0_1", "001", stamp, A::OpenForm, "ResForm", "Restore Database"),
        row("List1_0_2", "002", stamp, A::OpenForm, "PackForm", "Pack Database"),
        row("List1_0_3", "003", stamp), row("List1_0_4", "004", stamp),
        row("List1_4_0", "040", stamp, A::OpenForm, "UserFrm", "Define Users"),
        row("List1_4_1", "041", stamp, A::OpenForm, "TaskAccessFrm", "Assign Tasks to Access Levels"),
        row("List1_4_2", "042", stamp, A::OpenForm, "TaskFrm", "Define Tasks"),
        row("List1_4_3", "043", stamp), row("List1_4_4", "044", stamp),
        row("List1_5_0", "050", stamp, A::OpenForm, "AuditFrm", "Audit Trail"),
        row("List1_5_1", "051", stamp),
    };
    // The data-creation, profiles and report lists only record a task code.
    const struct {
        // Each pair gives a PickType and how many digits its list holds.
        int pickType, digits;
    } recordOnly[] = {{10, 5}, {11, 6}, {30, 4}, {31, 2}};
    for (const auto& list : recordOnly) {
        for (int digit = 0; digit < list.digits; ++digit) {
            // The PickType is padded to two digits before the digit, so {30, 4} yields codes "300"
            // to "303" for List1_30_0 to List1_30_3, and {10, 5} yields "100" to "104", codes the
            // access table also holds.
            const QString code = QStringLiteral("%1%2").arg(list.pickType, 2, 10, QChar(u'0')).arg(digit);
            // Filled in the same order as row: not restricted to the system login, stamping, not
            // ignoring errors, running nothing.
            t.push_back(HubItem{HubTable::listControl(list.pickType, digit), code, false, true, false, A::Nothing,
                                {}, {}, {}});
        }
    }
    return t;
}

MenuEntry menu(const char* control, const char* caption, const char* parent, bool submenu = false)
{
    return MenuEntry{QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(parent), submenu};
}

std::vector<MenuEntry> buildMenus()
{
    constexpr bool sub = true;
    // Every parent is listed before its children and an empty parent marks a top-level menu;
    // entries flagged as submenus hold others.
    return {
        menu("MainMenu_0", "&File (Maintenace)", "", sub),
        menu("File_0", "&Database", "MainMenu_0", sub),
        menu("Db_0", "&Backup Database", "File_0"),
        menu("Db_1", "&Restore Database", "File_0"),
        menu("Db_2", "&Pack Database", "File_0"),
        menu("Db_3", "&Select Database", "File_0"),
        menu("File_1", "&Set Font", "MainMenu_0"),
        menu("File_2", "&Printer Setup", "MainMenu_0"),
        menu("File_3", "Set System &Variables", "MainMenu_0"),
        menu("File_4", "&System Administration", "MainMenu_0", sub),
        menu("DataDefinitions_0", "&Define Users", "File_4"),
        menu("DataDefinitions_1", "&Assign Tasks to Access Levels", "File_4"),
        menu("DataDefinitions_2", "&Tasks", "File_4"),
        menu("File_5", "&Security Reports", "MainMenu_0", sub),
        menu("Control_0", "&Audit Trail", "File_5"),
        menu("File_6", "&Load Help Messages", "MainMenu_0"),
        menu("File_11", "&Exit", "MainMenu_0"),
        menu("MainMenu_1", "&Data Input and Processing", "", sub),
        menu("Data_0", "&Creation of KOV Database", "MainMenu_1", sub),
        menu("Create_0", "&Edit Data", "Data_0"),
        menu("Create_1", "&Load Data", "Data_0"),
        menu("Create_2", "Edit &Check", "Data_0"),
        menu("Data_1", "&Profiles (Reference Files)", "MainMenu_1", sub),
        menu("DataProf_0", "&Chart of Accounts", "Data_1"),
        menu("DataProf_1", "&Suppliers Codes", "Data_1"),
        menu("DataRef_1", "&Faculties/Units", "Data_1"),
        menu("DataRef_2", "&Departments", "Data_1"),
        menu("Data_2", "Compute &Trial Balance", "MainMenu_1"),
        menu("MainMenu_3", "&Reports", "", sub),
        menu("Report_0", "&Profile", "MainMenu_3", sub),
        menu("Profile_0", "&Charts of Account", "Report_0"),
        menu("Profile_1", "&Suppliers Codes", "Report_0"),
        menu("Report_1", "&Transactions (Daily Proof, Journal ....", "MainMenu_3"),
        menu("MainMenu_4", "&Help", ""),
    };
}

PictureEntry picture(const char* control, const char* frame, const char* label)
{
    return PictureEntry{QString::fromLatin1(control), QString::fromLatin1(frame), QString::fromLatin1(label)};
}

PopupItem item(const char* caption, int length, int digit, bool systemLoginOnly = false)
{
    return PopupItem{QString::fromLatin1(caption), length, digit, systemLoginOnly};
}

// The report lists show only blanks: their items record a task code and nothing more.
QList<PopupItem> blankItems(int length, int count)
{
    QList<PopupItem> items;
    // Once itemText pads it, each of these items reads as blanks followed by its digit.
    for (int digit = 0; digit < count; ++digit)
        items << PopupItem{QString(), length, digit, false};
    return items;
}

std::vector<PopupList> buildPopupLists()
{
    constexpr bool systemLogin = true;
    // Each list gives its picture, three numbers, its items, two further numbers and a menu entry.
    // The first number is the PickType of its List1_ controls, and the next two are the group and
    // subgroup that popupTexts indexes DeniedTasks with. Image1_0 has 10, 1, 0, so its Load Data
    // item (digit 2) is hidden when DeniedTasks[1][0][2], the cell of code 102, is marked.
    return {
        {QStringLiteral("Image0_0"), 0, 0, 0,
         {item("Backup Database", 37, 0), item("Restore Database", 37, 1), item("Pack Database", 37, 2),
          item("Select Database", 37, 3), item("Initialize Database", 37, 4, systemLogin)},
         1000, 2000, QStringLiteral("File_0")},
        {QStringLiteral("Image0_4"), 4, 0, 4,
         {item("Define Users", 45, 0), item("Assign Tasks to Access Levels", 45, 1),
          item("Define Tasks", 45, 2, systemLogin), item("Set Score Grades", 45, 3, systemLogin),
          item("Set GPA Ranges", 45, 4, systemLogin)},
         1000, 3000, QStringLiteral("File_4")},
        {QStringLiteral("Image0_5"), 5, 0, 5, {item("Audit Trail", 44, 0), item("Altered Results", 31, 1)}, 400, 1500,
         QStringLiteral("File_5")},
        {QStringLiteral("Image1_0"), 10, 1, 0,
         {item("Edit Data", 43, 0), item("Edit Runs", 46, 1), item("Load Data", 44, 2)}, 400, 2000,
         QStringLiteral("Data_0")},
        {QStringLiteral("Image1_1"), 11, 1, 1,
         {item("Charts of Accounts", 60, 0), item("Suppliers Codes", 60, 1), item("Faculties/Units", 61, 2),
          item("Departments", 61, 3)},
         800, 2500, QStringLiteral("Data_1")},
        {QStringLiteral("Image3_0"), 30, 3, 0, blankItems(56, 4), 600, 1500, QStringLiteral("Report_0")},
        {QStringLiteral("Image3_1"), 31, 3, 1, blankItems(59, 2), 400, 1500, QStringLiteral("Report_1")},
    };
}

} // namespace

const std::vector<HubItem>& HubTable::items()
{
    static const std::vector<HubItem> t = buildItems();
    return t;
}

const HubItem* HubTable::find(const QString& control)
{
    // A linear search over whole names, so "File_1" never matches "File_11"; the first matching
    // row wins, and null comes back when no row names the control.
    for (const HubItem& i : items()) {
        if (i.control == control)
            return &i;
    }
    return nullptr;
}

QString HubTable::listControl(int pickType, int digit)
{
    // listControl(10, 3) gives "List1_10_3"; the PickType is not padded here, unlike in the task
    // codes.
    return QStringLiteral("List1_%1_%2").arg(pickType).arg(digit);
}

const std::vector<MenuEntry>& HubTable::menus()
{
    static const std::vector<MenuEntry> t = buildMenus();
    return t;
}

const std::vector<PictureEntry>& HubTable::pictures()
{
    // Image4 belongs to no frame, hence its empty frame name.
    static const std::vector<PictureEntry> t{
        picture("Image0_0", "Frame0", "Database"),
        picture("Image0_1", "Frame0", "Set Font"),
        picture("Image0_2", "Frame0", "Printer Setup"),
        picture("Image0_3", "Frame0", "Set System Variables"),
        picture("Image0_4", "Frame0", "Systems Administration"),
        // The system never sets this caption; it names what the picture opens.
        picture("Image0_5", "Frame0", "Security Reports"),
        picture("Image1_0", "Frame1", "KOV Database Creation"),
        picture("Image1_1", "Frame1", "Profiles (Reference files)"),
        picture("Image1_2", "Frame1", "Processing"),
        picture("Image3_0", "Frame3", "Report 1"),
        picture("Image3_1", "Frame3", "Report 2"),
        picture("Image4", "", "Exit"),
    };
    return t;
}

const QList<QPair<QString, QString>>& HubTable::frames()
{
    // Frame names paired with their captions; the pictures above refer to frames by these names.
    static const QList<QPair<QString, QString>> t{
        {QStringLiteral("Frame0"), QStringLiteral("File (System Maintenace)...")},
        {QStringLiteral("Frame1"), QStringLiteral("Data Input and Processing...")},
        {QStringLiteral("Frame3"), QStringLiteral("Reports ...")},
    };
    return t;
}

const std::vector<PopupList>& HubTable::popupLists()
{
    static const std::vector<PopupList> t = buildPopupLists();
    return t;
}

const PopupList* HubTable::popupFor(const QString& picture)
{
    // The first list for the picture, or null for a picture with no list, such as Image0_1.
    for (const PopupList& l : popupLists()) {
        if (l.picture == picture)
            return &l;
    }
    return nullptr;
}

QString HubTable::itemText(const PopupItem& item)
{
    // "Audit Trail" with length 44 and digit 0 is padded to 43 characters and then ends in "0", 44
    // in all; leftJustified does not cut, so a caption longer than length - 1 pushes the digit
    // further right.
    return item.caption.leftJustified(item.length - 1, u' ') + QString::number(item.digit);
}

QStringList HubTable::popupTexts(const PopupList& list, const Kov1State& state)
{
    const bool systemLogin = state.isSystemLogin();
    QStringList texts;
    for (const PopupItem& i : list.items) {
        // Hidden items leave gaps in the digits, which is why each text carries its own digit for
        // digitOf to read back.
        if (i.systemLoginOnly && !systemLogin)
            continue;
        if (state.DeniedTasks[list.group][list.subgroup][i.digit] == 1)
            continue;
        texts << itemText(i);
    }
    return texts;
}

int HubTable::digitOf(const QString& itemText)
{
    if (itemText.isEmpty())
        return 0;
    // The last character carries the item's digit; an empty text, or a last character that is no
    // decimal digit, gives 0, the same digit as the first item.
    const int digit = itemText.back().digitValue();
    return digit < 0 ? 0 : digit;
}

} // namespace talvern
