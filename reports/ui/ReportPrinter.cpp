#include "reports/ui/ReportPrinter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTextDocument>

namespace
{

IReportPrinter* g_installed = nullptr;

} // namespace

bool TQtReportPrinter::HasPrinter() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

IReportPrinter::Outcome TQtReportPrinter::Print(QWidget* parent, QTextDocument& document)
{
    QPrintDialog dialog(&m_printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    document.print(&m_printer);
    return m_printer.printerState() == QPrinter::Error || m_printer.printerState() == QPrinter::Aborted
               ? Outcome::Failed
               : Outcome::Printed;
}

bool TQtReportPrinter::PageSetup(QWidget* parent)
{
    if (!m_printer.isValid())
        return false;
    QPageSetupDialog dialog(&m_printer, parent);
    dialog.exec();
    return true;
}

IReportPrinter* InstalledReportPrinter()
{
    return g_installed;
}

ScopedReportPrinter::ScopedReportPrinter(IReportPrinter& printer)
    : m_previous(g_installed)
{
    g_installed = &printer;
}

ScopedReportPrinter::~ScopedReportPrinter()
{
    g_installed = m_previous;
}
