#pragma once
// The saved verse lists window: the names of the saved verse lists, or of the saved surah
// lists while the main table shows surahs. A double-click or Enter opens the selected list
// into the main table; the Delete key deletes it. It stays open, on top, without blocking.
#include <QDialog>

class Host;
class QListWidget;

class TForm13 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm13(Host *host, QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;

    // Lists the saved names of a kind (verses or surahs) and sets the caption for it.
    void fill(bool verses);
    bool listsVerses() const { return m_verses; }
    // Selects a name of the list (a name refused because it is already saved).
    void selectName(const QString &name);

    void ListBox1DblClick();  // opens the selected list
    void deleteSelected();    // the Delete key

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;  // the window sees the list's keys first

private:
    bool runKey(int key);  // Enter opens, Delete deletes; false for other keys
    // The table's mode changed since the list was filled: the list is refilled for it and
    // nothing else is done (a name of the other kind is never opened or deleted).
    bool refilledForMode();
    Host *m_host;
    bool m_verses = true;
};
