#pragma once

#include "app/core/tableexport.h"
#include "plan/core/plan.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;
class QTableView;

namespace tovel {

class ComparisonModel;

// "Comparar con…": the plan on screen and another plan, read-only, in one
// table of every mode's inputs and results, with the differing figures
// marked, and their export as csv.
class ComparisonWindow : public QWidget
{
    Q_OBJECT
public:
    ComparisonWindow(const Plan &first, const QString &firstName, const Plan &second,
                     const QString &secondName, QWidget *parent);

    // Who picks the csv file: the standard dialog, or a test's answer.
    void setPathChooser(std::function<QString(const QString &suggested)> chooser)
    {
        m_chooser = std::move(chooser);
    }
    // Writes the comparison; a message box tells why when it cannot.
    bool exportCsv(const QString &path);
    // The same in either csv format, or as a workbook.
    bool exportTable(const QString &path, TableFormat format);

    ComparisonModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    QPushButton *exportButton() const { return m_export; }

private:
    void askAndExport();
    void showOnlyDifferences(bool only);

    ComparisonModel *m_model;
    QTableView *m_table;
    QCheckBox *m_onlyDifferences;
    QPushButton *m_export;
    QString m_firstName;
    QString m_secondName;
    std::function<QString(const QString &)> m_chooser;
};

} // namespace tovel
