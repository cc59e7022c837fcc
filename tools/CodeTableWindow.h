#pragma once
// The letter code table window: a code for each of the 36 code letters, the named tables
// kept in the data folder ("NAME.ihsao"), the current table ("shifro") that the code sums
// read, and the switches of code computation and numeric ordering. Made once at start-up
// (it loads the current table then), shown modally, closing only hides it.
#include <QDialog>

#include <array>

class Host;
class QCheckBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class CodeCellDelegate;

class TForm9 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm9(Host *host, QWidget *parent = nullptr);

    static inline const QString kNotNumber = QStringLiteral("هناك على الأقل حرف لا يحمل عددا");
    static inline const QString kTooLarge = QStringLiteral("هناك على الأقل حرف شيفرته أكبر من 2147483647");
    static inline const QString kEdgeBlank = QStringLiteral("الإسم لا يبدأ بفراغ ولا ينتهي به");
    static inline const QString kExists = QStringLiteral("هذا الإسم موجود سابقا");
    static inline const QString kSameContent = QStringLiteral("هذه الشيفرة سبق وأن حُفظت");
    static inline const QString kWriteFailed = QStringLiteral("تعذر حفظ الشيفرة");
    static inline const QString kSavedNotCurrent =
        QStringLiteral("حُفظت الشيفرة بهذا الإسم لكن تعذر جعلها الشيفرة الحالية");
    static inline const QString kDamaged = QStringLiteral("ملف هذه الشيفرة تالف: لم تتغير الشيفرة الحالية");
    static inline const QString kCurrentDamaged = QStringLiteral("ملف الشيفرة الحالية تالف: لم يُستعمل");
    static inline const QString kDeleteFailed = QStringLiteral("تعذر حذف هذه الشيفرة");
    static inline const QString kListHint = QStringLiteral("نقر مزدوج لعرض هذه الشيفرة وجعلها الإفتراضية")
                                            + QLatin1Char('\r')
                                            + QStringLiteral("والضغط على زر ديليت من لوحة المفاتيح لحذفها");

    QTableWidget *StringGrid1 = nullptr;  // ordinal, letter, code of the 36 letters
    QListWidget *ListBox1 = nullptr;      // names of the named tables
    QCheckBox *N99 = nullptr;             // code computation
    QCheckBox *CheckBox1 = nullptr;       // numeric ordering in the selection read-out
    QPushButton *BitBtn1 = nullptr;       // save
    QPushButton *BitBtn3 = nullptr;       // export

    // The code column: its heading, then the 36 cells as typed.
    QStringList codeColumn() const;
    QString code(int row) const;          // row 1..36
    void setCode(int row, const QString &text);

    void BitBtn1Click();                  // save under a name ('+')
    void BitBtn3Click();                  // export
    void clearCodes();                    // '-'
    void ListBox1DblClick();              // the selected table becomes current (also Enter)
    void deleteSelected();                // the Delete key in the list
    void listNames();                     // the named tables listed again

    // Says once that the current table file was damaged at start-up and not used; the main
    // window calls it once it is on screen.
    void startUpNotice();
    // The current table file found damaged at start-up stands as it was and code computation
    // has not been switched since: the marker file keeps what it says for the next start.
    bool damagedCurrentStands() const { return m_damagedCurrent; }

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;            // every way of closing passes here
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    friend class CodeCellDelegate;
    class OneNotice;
    void codesChanged();                  // the host hears of it once the outermost step ends
    void N99Click();
    void CheckBox1Click();
    bool previewKey(QKeyEvent *e);        // '+' and '-' wherever they are typed in the window
    bool cellsValid();                    // shows the refusal at the first bad cell
    void commitEditor();                  // the cell being typed goes into the grid
    void loadColumn(const QStringList &lines);  // the load rule
    void applyCodes(const std::array<qint64, 36> &codes);
    void setListHint();
    QString folder() const;
    Host *m_host;
    CodeCellDelegate *m_delegate = nullptr;
    int m_steps = 0;                      // steps under way that will tell the host at their end
    bool m_changed = false;               // codes or switches changed during them
    bool m_damagedCurrent = false;        // see damagedCurrentStands()
    bool m_noticeDue = false;             // startUpNotice() has yet to speak
};
