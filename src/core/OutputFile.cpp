#include "OutputFile.h"

#include "Families.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace
{

QString g_programFolder;
QString g_userSettingsFile;

QString tr(const char *text)
{
    return QCoreApplication::translate("OutputFile", text);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString named(const QString &path, const QString &reason)
{
    return path.isEmpty() ? reason : QDir::toNativeSeparators(path) + u": "_s + reason;
}

enum class Kind {
    Absent,
    Regular,
    Straight, // FIFO or character device
    Folder,
    Other, // socket, block device
    Unreachable
};

Kind classify(const QString &path, int *error)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        *error = errno;
        return errno == ENOENT ? Kind::Absent : Kind::Unreachable;
    }
    if (S_ISREG(st.st_mode))
        return Kind::Regular;
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))
        return Kind::Straight;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    return Kind::Other;
}

// The descriptor a path names when it is one of this process's own open files ("/dev/stdout",
// "/dev/stderr", "/dev/fd/N", "/proc/self/fd/N"); -1 otherwise.  Such a target is written through
// the descriptor itself: opening the path anew would start a redirected file again from its
// beginning, or replace it, where the shell opened it for appending.
int ownDescriptor(const QString &path)
{
    int fd = -1;
    if (path == u"/dev/stdout")
        fd = STDOUT_FILENO;
    else if (path == u"/dev/stderr")
        fd = STDERR_FILENO;
    else {
        for (const QString &prefix : {u"/dev/fd/"_s, u"/proc/self/fd/"_s}) {
            if (path.startsWith(prefix)) {
                bool ok = false;
                const int n = path.mid(prefix.size()).toInt(&ok);
                if (ok && n >= 0)
                    fd = n;
            }
        }
    }
    return fd >= 0 && ::fcntl(fd, F_GETFD) != -1 ? fd : -1;
}

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId &) const = default;
};

std::optional<FileId> identity(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

// Where a path leads once every symbolic link on the way is followed: the canonical folder and
// the file name in it (the file itself need not exist).
struct Place {
    QString folder;
    QString name;
};

std::optional<Place> resolve(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(current);
        if (info.isSymLink()) {
            current = info.symLinkTarget();
            continue;
        }
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder.isEmpty())
            return std::nullopt;
        return Place{folder, info.fileName()};
    }
    return std::nullopt;
}

} // namespace

CheckedWriter::CheckedWriter(QIODevice *target, const QString &name, QObject *parent)
    : QIODevice(parent)
    , m_target(target)
    , m_name(name)
{
}

void CheckedWriter::setFailure(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = named(m_name, reason.isEmpty() ? tr("the file could not be written") : reason);
    setErrorString(m_error);
}

qint64 CheckedWriter::writeData(const char *data, qint64 size)
{
    if (failed())
        return -1;
    qint64 done = 0;
    while (done < size) {
        const qint64 n = m_target->write(data + done, size - done);
        if (n < 0) {
            setFailure(m_target->errorString());
            return -1;
        }
        if (n == 0) {
            setFailure(tr("nothing more could be written"));
            return -1;
        }
        done += n;
    }
    return size;
}

OutputFile::OutputFile(const QString &path, Targets targets)
    : m_path(path)
    , m_targets(targets)
{
}

OutputFile::~OutputFile()
{
    cancel();
}

void OutputFile::protectFile(const QString &path)
{
    if (!path.isEmpty())
        m_protectedFiles.append(path);
}

void OutputFile::protectFolder(const QString &folder)
{
    if (!folder.isEmpty())
        m_protectedFolders.append(folder);
}

void OutputFile::setProgramFolder(const QString &folder)
{
    g_programFolder = folder;
}

void OutputFile::setUserSettingsFile(const QString &path)
{
    g_userSettingsFile = path;
}

QString OutputFile::programFolder()
{
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

bool OutputFile::isOwnFileName(const QString &fileName)
{
    // Every family's table file, the tolerances and steel tables (whatever window reads them),
    // the dictionary, the ini file and the program.
    static const QStringList own = [] {
        QStringList names{u"TOL.DB"_s, u"PMerax2.dll"_s, u"PMerax2.ini"_s, u"PMerax2"_s};
        for (const FamilyDescription &family : familyDescriptions())
            names.append(QString::fromLatin1(family.tableFile));
        for (const TableKind steel : {TableKind::AceroMEC, TableKind::AceroQUI, TableKind::AceroDES})
            names.append(tableLayout(steel).name() + u".db"_s);
        names.removeDuplicates();
        return names;
    }();
    if (fileName.endsWith(u".hlp"_s, Qt::CaseInsensitive))
        return true;
    QString name = fileName;
    // The database engine's side files of a table: writing one would change how the table reads.
    for (const QString &suffix : {u"-journal"_s, u"-wal"_s, u"-shm"_s}) {
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            break;
        }
    }
    return own.contains(name, Qt::CaseInsensitive);
}

QString OutputFile::refusal() const
{
    int error = 0;
    switch (classify(m_path, &error)) {
    case Kind::Folder:
        return named(m_path, systemError(EISDIR));
    case Kind::Other:
        return named(m_path, tr("not a file, pipe or character device that can be written"));
    case Kind::Straight:
        if (m_targets != AnyTarget)
            return named(m_path, tr("not a regular file"));
        break;
    case Kind::Unreachable:
        return named(m_path, systemError(error));
    case Kind::Absent:
    case Kind::Regular:
        break;
    }

    // The ini writer alone may replace the ini file; nothing writes over the other own files.
    if (m_targets == SettingsFile)
        return {};
    const QString own = named(m_path, tr("this is one of the handbook's own files, which are never written over"));
    const std::optional<Place> target = resolve(m_path);
    const std::optional<FileId> targetId = identity(m_path);

    QStringList folders = m_protectedFolders;
    folders.append(programFolder());
    for (const QString &folder : std::as_const(folders)) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty())
            continue;
        if (target && target->folder == canonical && isOwnFileName(target->name))
            return own;
        if (!targetId)
            continue;
        const QDir dir(canonical);
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &entry : entries) {
            if (isOwnFileName(entry) && identity(dir.filePath(entry)) == targetId)
                return own;
        }
    }
    QStringList files = m_protectedFiles;
    if (!g_userSettingsFile.isEmpty())
        files.append(g_userSettingsFile);
    for (const QString &file : std::as_const(files)) {
        const std::optional<Place> place = resolve(file);
        if (target && place && place->folder == target->folder
            && place->name.compare(target->name, Qt::CaseInsensitive) == 0)
            return own;
        if (targetId && identity(file) == targetId)
            return own;
    }
    return {};
}

bool OutputFile::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    return false;
}

bool OutputFile::open()
{
    cancel();
    m_error.clear();
    const QString refused = refusal();
    if (!refused.isEmpty())
        return fail(refused);

    int error = 0;
    const int descriptor = m_targets == AnyTarget ? ownDescriptor(m_path) : -1;
    m_straight = descriptor >= 0 || classify(m_path, &error) == Kind::Straight;
    std::unique_ptr<QFileDevice> file;
    if (m_straight)
        file = std::make_unique<QFile>(m_path);
    else
        file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered: every write reaches the file at once, so its failure is seen at once.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    const bool opened = descriptor >= 0
        ? static_cast<QFile *>(file.get())->open(descriptor, mode, QFileDevice::DontCloseHandle)
        : file->open(mode);
    if (!opened)
        return fail(named(m_path, file->errorString()));
    auto writer = std::make_unique<CheckedWriter>(file.get(), m_path);
    writer->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    m_file = std::move(file);
    m_writer = std::move(writer);
    return true;
}

QIODevice *OutputFile::device() const
{
    return m_writer.get();
}

bool OutputFile::write(QByteArrayView data)
{
    if (!m_writer)
        return fail(named(m_path, tr("the file is not open")));
    if (m_writer->write(data.data(), data.size()) != data.size())
        return fail(m_writer->error());
    return true;
}

bool OutputFile::commit()
{
    if (!m_writer)
        return fail(named(m_path, tr("the file is not open")));
    QString problem;
    if (m_writer->failed())
        problem = m_writer->error();
    else if (m_file->error() != QFileDevice::NoError)
        problem = named(m_path, m_file->errorString());
    if (problem.isEmpty() && !m_straight) {
        // Some file systems report a full disk or an I/O error only when the data reach the disk.
        if (::fsync(m_file->handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
            problem = named(m_path, systemError(errno));
    }
    if (!problem.isEmpty()) {
        cancel();
        return fail(problem);
    }

    m_writer.reset();
    bool done = false;
    if (m_straight) {
        m_file->close();
        done = m_file->error() == QFileDevice::NoError;
    } else {
        done = static_cast<QSaveFile *>(m_file.get())->commit();
    }
    if (!done)
        problem = named(m_path, m_file->errorString());
    m_file.reset();
    return done || fail(problem);
}

void OutputFile::cancel()
{
    m_writer.reset();
    m_file.reset(); // an uncommitted QSaveFile removes its temporary file
}
