#pragma once
#include "admin/TaskMaintenance.h"
#include <QDialog>
#include <QPointer>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvern {

// "Create/Modify Task Profile": keeps Tasks of state.MainDbPath. The constructor runs the form's
// load (the code list). "&Prev Screen" only hides it: shown again, it keeps its list and boxes.
class TaskFrm : public QDialog {
    Q_OBJECT
public:
    TaskFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent = nullptr);

    void LookUpTask();
    void SaveTask();
    void ClearTaskFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void codeChanged(const QString& text);
    // Adds or removes a list line without touching the code box's text.
    void addListLine(const QString& line);
    bool removeListLine(const QString& code);

    Kov1State& state_;
    Dialogs& dialogs_;
    TaskMaintenance logic_;

    QComboBox* TaskCd;
    QLineEdit* TaskName;
    QPushButton* Del;
    QPushButton* Save;
    QPushButton* ClearData;
    QPushButton* Mode;
    QLabel* Message;
};

// Holds the task form between showings: it stays loaded until a later task has finished
// (LogTaskCompletion) or the access-level form returns.
class TaskFrmKeeper {
public:
    ~TaskFrmKeeper();
    // Shows the form modally, loading it first when it is not loaded.
    void show(Kov1State& state, Dialogs& dialogs, QWidget* parent);
    void unload();
    bool loaded() const { return !form_.isNull(); }

private:
    QPointer<TaskFrm> form_;
    std::uint32_t loadedAt_ = 0;
};

} // namespace talvern
