#include "CommandLine.h"

#include "AppHost.h"
#include "CsvExport.h"
#include "Language.h"
#include "MainState.h"
#include "OutputFile.h"
#include "SectionTable.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>

#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{

// The application's host, except that nothing is shown: a message goes to standard error, a
// question is answered No, a modal window is not run.
class HeadlessHost : public AppHost
{
public:
    explicit HeadlessHost(QTextStream &err)
        : m_err(err)
    {
    }
    int exec(QDialog *dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            m_err << box->text().replace(u'\n', u' ') << Qt::endl;
            return QMessageBox::No;
        }
        return QDialog::Rejected;
    }
    void preview(const std::function<void(QPrinter *)> &, const QString &, QWidget *) override { }
    void showHelp(const QString &, int) override { }
    int openDocument(const QString &) override { return ShellResult::Failed; }

private:
    QTextStream &m_err;
};

// Standard error carries the command's own messages only: the platform's notes and warnings
// (a missing runtime folder and the like) are not for the user of a command.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << Qt::endl;
}

void usage(QTextStream &err)
{
    err << "Usage: PMerax2 [--language EN|ES] --export TABLEFILE CSVFILE\n"
           "       PMerax2 [--language EN|ES] --print REPORT PDFFILE\n"
           "       PMerax2 [--language EN|ES] --print-all FOLDER\n"
           "       PMerax2 [--language EN|ES] --print-sheet DESIGNATION properties|detailing PDFFILE\n";
}

} // namespace

bool isCommandLine(int argc, char **argv)
{
    return argc > 1 && std::strncmp(argv[1], "--", 2) == 0;
}

int runCommandLine(int argc, char **argv)
{
    // No window system is needed to print or export.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);

    int language = 0;
    if (args.value(0) == u"--language") {
        const QString code = args.value(1).toUpper();
        if (code != u"EN" && code != u"ES") {
            err << "PMerax2: --language takes EN or ES, not \"" << args.value(1) << "\"\n";
            return 2;
        }
        language = code == u"EN" ? 1 : 2;
        args = args.mid(2);
    }

    // The session: the program's folder, its dictionary and the language, as the main window
    // would set them, without writing the ini file.
    DirSistema = programFolder();
    if (!DirSistema.endsWith(u'/'))
        DirSistema += u'/';
    OutputFile::setProgramFolder(DirSistema);
    OutputFile::setUserSettingsFile(LanguageSetting::userIniPath());
    setApplicationTitle(QString::fromUtf16(AppTitle));
    HeadlessHost headless(err);
    const ScopedHost scoped(&headless);
    Dictionary dictionary;
    dictionary.setFileName(DirSistema + u"PMerax2.dll"_s);
    dictionary.open();
    if (language == 0) {
        const int stored = LanguageSetting::read(DirSistema);
        language = stored == 1 || stored == 2 ? stored : 2;
    }
    NumIdioma = language;
    CodIdioma = language == 1 ? u"EN"_s : u"ES"_s;
    dictionary.setLanguage(NumIdioma);

    const QString command = args.value(0);
    if (command == u"--export" && args.size() == 3)
        return exportCommand(args[1], args[2], err);
    if (command == u"--print" && args.size() == 3)
        return printReportCommand(args[1], args[2], err);
    if (command == u"--print-all" && args.size() == 2)
        return printAllCommand(args[1], err);
    if (command == u"--print-sheet" && args.size() == 4)
        return printSheetCommand(args[1], args[2], args[3], err);
    usage(err);
    return 2;
}

int exportCommand(const QString &tableFile, const QString &csvFile, QTextStream &err)
{
    const QFileInfo table(tableFile);
    const std::optional<TableKind> kind = tableKindOfFile(table.fileName());
    if (!kind || int(*kind) > int(TableKind::Angular)) {
        err << exportFailedMessage() << '\n'
            << "\"" << tableFile << "\" is not a section table (HEA, HEB, HEM, IPE, IPN, UPN or Ang).\n";
        return 1;
    }
    const std::unique_ptr<SectionTable> sections(SectionTable::forKind(*kind));
    sections->setDatabaseDir(table.absolutePath());
    sections->setTableName(table.fileName());
    sections->translateDisplayLabels();
    QString reason;
    if (!sections->open())
        reason = sections->errorString();
    else if (writeCsv(*sections, csvFile, &reason))
        return 0;
    err << exportFailedMessage() << '\n' << reason << '\n';
    return 1;
}
