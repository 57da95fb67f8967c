#pragma once
// How the report viewer reaches the printers: Qt's print and page setup dialogs on the printers the
// system lists, or a stand-in that a test installs, so that no dialog blocks it and a machine without
// printers can be simulated.
#include <QPrinter>

class QTextDocument;
class QWidget;

class IReportPrinter
{
public:
    enum class Outcome : int
    {
        Printed = 0,
        Cancelled = 1,
        Failed = 2,
    };

    virtual ~IReportPrinter() = default;
    // True when the system lists at least one printer.
    virtual bool HasPrinter() const = 0;
    // Asks for the printer and its options, then prints the document.
    virtual Outcome Print(QWidget* parent, QTextDocument& document) = 0;
    // Shows the page setup of the printer that Print uses; false when it cannot be shown.
    virtual bool PageSetup(QWidget* parent) = 0;
};

// The printers of the system, through Qt PrintSupport. The page setup chosen stays for the next print of
// the same viewer.
class TQtReportPrinter : public IReportPrinter
{
public:
    bool HasPrinter() const override;
    Outcome Print(QWidget* parent, QTextDocument& document) override;
    bool PageSetup(QWidget* parent) override;

private:
    QPrinter m_printer{QPrinter::HighResolution};
};

// The printer service a test installed; null when the system's printers are to be used.
IReportPrinter* InstalledReportPrinter();

// Installs a printer service for the lifetime of the object.
class ScopedReportPrinter
{
public:
    explicit ScopedReportPrinter(IReportPrinter& printer);
    ~ScopedReportPrinter();
    ScopedReportPrinter(const ScopedReportPrinter&) = delete;
    ScopedReportPrinter& operator=(const ScopedReportPrinter&) = delete;

private:
    IReportPrinter* m_previous;
};
