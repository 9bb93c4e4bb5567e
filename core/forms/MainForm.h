#pragma once
#include "FormOpener.h"
#include "core/db/HashMap.h"
#include <QMainWindow>
#include <functional>

class QAction;
class QListWidget;
class QLabel;

namespace talvern {

struct HubItem;

// What the main window works with, handed in by the application (or a test).
struct MainFormServices {
    // What the window and every task it opens work with; its endProgram is the application's end.
    TaskContext task;
    FormOpener& forms;
    // The printer now chosen, and keeping a new choice as the program's default.
    std::function<QString()> currentPrinter;
    std::function<void(const QString&)> keepPrinter;
};

// The hub: menus, three frames of pictures and the pop-up list List1, from which every task opens
// modally (through the FormOpener) and is stamped for the audit trail. The constructor runs the
// window's load: the altered-results warning and the access rights. Show it maximised.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(MainFormServices services, QWidget* parent = nullptr);

    const QString& AlteredResultsWarning() const { return alteredResultsWarning_; }
    int PickType() const { return pickType_; }
    // True once the program is ending: nothing more is done or written.
    bool ending() const { return ending_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildPictures();
    void load();

    // Runs the handler of a menu item, picture or list item: stamp, code, action, log.
    void run(const QString& control);
    void perform(const HubItem& item);
    void listClicked();
    void showPopupList(const QString& picture);
    void processing();
    void SetPrinterFont();
    void printerSetup();
    void exitProgram();
    void endProgram();
    TaskContext context();
    QAction* action(const QString& control) const;

    MainFormServices s_;
    QString alteredResultsWarning_;
    db::HashMap<QString, QAction*> actions_;
    QListWidget* List1 = nullptr;
    QLabel* TaskLine = nullptr;  // how the last task without a form ended
    int pickType_ = 0;
    bool ending_ = false;
};

} // namespace talvern
