#pragma once
// The main window as the Host of the result windows.
#include "Host.h"

class TForm1;

class MainHost : public Host
{
public:
    explicit MainHost(TForm1 &form) : f(form) {}

    QWidget *mainWidget() override;
    const Corpus &corpusRef() const override;
    AppSnapshot snapshot() const override;
    DisplayStyle displayStyle() const override;
    QString displayText(const QString &source) const override;
    QVector<TableRowRef> tableRows() const override;
    QVector<int> selectedRows() const override;
    void applyTableResult(const TableFill &fill) override;
    void goToVerse(int globalVerse) override;
    void showInDisplay(const QString &text) override;
    void setSummaryLine(const QString &line) override;
    QString searchText() const override;
    void setSearchText(const QString &text) override;
    QStringList settingsLines() const override;
    void setSettingsLine(int index, const QString &value) override;
    void setPageNumbering(bool second) override;
    // The item list, the comparison window, the number analysis window and the notebook are
    // not part of the program yet: these hand-offs do nothing.
    void addToItemList(const QStringList &items, bool clearFirst) override;
    void showItemList() override;
    void sendToComparison(int group, const QStringList &items) override;
    void showComparison() override;
    void openNumberAnalysis(const QString &number) override;
    void openNotebook() override;
    Letters::Context lettersContext() const override;

private:
    TForm1 &f;
};
