#pragma once
// The comparison window: two groups of words (or phrases), verses or surahs, and the items
// special to each group and common to both. From any of its five lists verses or surahs go
// back to the main table, words to a spreadsheet, a result list into a group, or result
// words to the item list. It stays usable over modal windows; closing it only hides it.
#include "Comparison.h"

#include <QDialog>
#include <QVector>

class Host;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class TStringGrid;

class Tmo9raana : public QDialog
{
    Q_OBJECT
public:
    explicit Tmo9raana(Host *host, QWidget *parent = nullptr);

    QPushButton *BitBtn6 = nullptr;        // compare
    QProgressBar *Gauge1 = nullptr;
    // Panes 1..5: group 1, group 2, special to 1, special to 2, common (index 0 unused).
    TStringGrid *StringGrid[6] = {};
    QLabel *Label[6] = {};
    QPushButton *BitBtn[6] = {};
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr, *N21 = nullptr, *N3 = nullptr;

    // What a sender writes into group 1 or 2: the rows in order, the column-1 heading and the
    // kind. The group's caption and button follow; the results are cleared.
    void setGroup(int group, Comparison::Kind kind, const QString &nameHeading,
                  const QVector<Comparison::Row> &rows);
    // Clears the three result lists, each down to one empty row under its column-1 heading.
    void ma7w_mo9arana();

    static QString kindCaption(int pane, Comparison::Kind kind);
    static QString buttonCaption(Comparison::Kind kind);
    bool listEmpty(int pane) const;
    Comparison::Kind kindOf(int pane) const;

    void BitBtn6Click();              // compare
    void na9l_ila(int pane);          // the pane's button: to the table or to a spreadsheet
    void irsal_ila(int source, int group);  // a result list into group 1 or 2
    void toItemList(int source);      // a result list of words to the item list
    void PopupMenu1Popup(int source); // source 3..5, or 0 when no result list has the focus

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void FormShow();
    void enableButtons();
    void writeRows(int pane, const QVector<Comparison::Row> &rows);
    void setCaption(int pane, const QString &title, Comparison::Kind kind, int count);
    QStringList column(int pane, int col) const;  // data rows
    int focusedResult() const;
    Host *m_host;
    int m_popupSource = 0;
};
