#pragma once
#include <QDialog>
#include <QStringList>

class QListWidget;

namespace talvern {

// The printer set-up: the installed printers and "PDF file", the current one selected.
class PrinterChoiceDialog final : public QDialog {
    Q_OBJECT
public:
    PrinterChoiceDialog(const QString& current, const QStringList& printers, QWidget* parent = nullptr);

    // The selected entry: a printer's name or "PDF file".
    QString choice() const;

private:
    QListWidget* list_;
};

} // namespace talvern
