/*
 * Checks reading, writing and removing entries of a settings file, down to the exact bytes left on
 * disk. The ordinary cases share one temporary folder, and init() clears the settings file before
 * each of them. Cases that need a full disk, a size limit or another user run in a forked child,
 * which reports only a number that the parent then compares. The expected contents fix the format:
 * CRLF line ends, names matched without regard to letter case, untouched lines preserved and the
 * encoding found in the file kept.
 */
#include "base/ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Exit code for a case that could not be set up. It must differ from the small numbers a case
// returns for its own failures and from the values above 100 used for signals.
constexpr int kSkip = 77;

// Runs a case in a child process, so a size limit, a private mount or a dropped identity never
// reaches the rest of the run. The child answers with its exit code.
int enProcesoAparte(const std::function<int()>& caso)
{
    // The child leaves through _exit, so no destructor runs in it. With a normal exit the child
    // could delete the temporary folders that the parent still uses.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(caso());
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    // A child killed by a signal gives 100 plus the signal number, for example 111 for signal 11,
    // so a crash is not mistaken for a code returned by the case.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 100 + WTERMSIG(estado);
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike; compare it with non-empty contents.
QByteArray bytesOf(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens without the Text flag, so the CRLF pairs and non-ASCII bytes given here reach the disk
// unchanged. Earlier contents are truncated.
void escribirBytes(const QString& p, const QByteArray& b)
{
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
}

// A 64 KB file system of its own, filled up to the last byte beside the settings file.
bool sistemaLleno(const QString& carpeta, const QByteArray& ini)
{
    // The private mount namespace has to come first, because the mounts below would otherwise
    // change the file systems seen by the whole machine. It needs privileges, hence the false
    // return that the caller turns into a skip.
    if (::unshare(CLONE_NEWNS) != 0) return false;
    // Mounts may be shared between namespaces, so the whole tree is made private before anything
    // is mounted; otherwise the new mount could spread back to the parent.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount("tmpfs", QFile::encodeName(carpeta).constData(), "tmpfs", 0, "size=64k") != 0) return false;
    // Written after the mount, which hides what the folder held before, and ahead of the filler,
    // while there is still room.
    escribirBytes(carpeta + QStringLiteral("/Vexa.ini"), ini);
    QFile relleno(carpeta + QStringLiteral("/relleno"));
    // Unbuffered, so a write that finds no room shows it in its own return value and not at a
    // later flush.
    relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray bloque(512, 'x');
    // Ends at the first block that is not written whole, either a short count or -1.
    while (relleno.write(bloque) == bloque.size()) {}
    return true;
}

}  // namespace

// The folder lives as long as the test object, so files other than the settings file stay in it
// from one slot to the next.
class tst_Ini : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Vexa.ini")); }

    static QString contents(const QString& p)
    {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a case starts with no
    // settings file. If the path is a symbolic link, only the link goes.
    void init() { QFile::remove(path()); }

    void missingFileSectionOrKeyGivesTheDefault()
    {
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("0")), QStringLiteral("0"));
        Funciones::EscribirIni(path(), QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("2"));
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("OTRA"), QStringLiteral("CONEXIONES"), QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("GENERAL"), QStringLiteral("OTRA"), QString()), QString());
    }

    void sectionsAndKeysIgnoreLetterCase()
    {
        Funciones::EscribirIni(path(), QStringLiteral("Conexion1"), QStringLiteral("Server"), QStringLiteral("srv:5432"));
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("CONEXION1"), QStringLiteral("SERVER"), QString()), QStringLiteral("srv:5432"));
        Funciones::EscribirIni(path(), QStringLiteral("CONEXION1"), QStringLiteral("SERVER"), QStringLiteral("otro"));
        // A single equals sign shows that the second write replaced the line instead of adding
        // another one under the new spelling.
        QCOMPARE(contents(path()).count(QStringLiteral("=")), 1);
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("conexion1"), QStringLiteral("server"), QString()), QStringLiteral("otro"));
    }

    // A raw line break in a value would start a new line in the file and be read as something
    // else. Each CR and each LF becomes one blank, so the CRLF after uno leaves two blanks and the
    // lone LF after dos leaves one.
    void lineBreaksAreWrittenAsBlanks()
    {
        Funciones::EscribirIni(path(), QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("uno\r\ndos\ntres"));
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("A"), QStringLiteral("K"), QString()), QStringLiteral("uno  dos tres"));
        QCOMPARE(contents(path()), QStringLiteral("[A]\r\nK=uno  dos tres\r\n"));
    }

    void longValuesReadBackCutTo254()
    {
        const QString v(300, QLatin1Char('x'));
        Funciones::EscribirIni(path(), QStringLiteral("A"), QStringLiteral("K"), v);
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("A"), QStringLiteral("K"), QString()).size(), 254);
    }

    void valuesKeepTheirQuotes()
    {
        Funciones::EscribirIni(path(), QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("\"con comillas\""));
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("A"), QStringLiteral("K"), QString()), QStringLiteral("\"con comillas\""));
    }

    void otherLinesOfTheFileAreKept()
    {
        QFile f(path());
        f.open(QIODevice::WriteOnly);
        f.write("; comentario\r\n[POS]\r\nMANUALES=S\r\n\r\n[FEL]\r\nDEBUG=1\r\n");
        f.close();
        // The lower-case pos must find [POS] and leave its spelling alone. The new key goes after
        // the last key of that section, ahead of the blank line, while an unknown section such as
        // NUEVA is added at the end of the file.
        Funciones::EscribirIni(path(), QStringLiteral("pos"), QStringLiteral("TipoPOS"), QStringLiteral("A"));
        Funciones::EscribirIni(path(), QStringLiteral("NUEVA"), QStringLiteral("X"), QStringLiteral("1"));
        QCOMPARE(contents(path()),
                 QStringLiteral("; comentario\r\n[POS]\r\nMANUALES=S\r\nTipoPOS=A\r\n\r\n[FEL]\r\nDEBUG=1\r\n[NUEVA]\r\nX=1\r\n"));
    }

    void aFailedWriteKeepsTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<bool>("llena");
        QTest::newRow("full file system") << true;
        QTest::newRow("file size limit") << false;
    }

    void aFailedWriteKeepsTheOldFileAndSaysSo()
    {
        QFETCH(bool, llena);
        QTemporaryDir aparte;
        const QString carpeta = aparte.path();
        const QString ini = carpeta + QStringLiteral("/Vexa.ini");
        const QByteArray antes("[GENERAL]\r\nCONEXIONES=1\r\n[CONEXION1]\r\nNOMBRE=EMPRESA CENTRAL\r\nSERVER=srv:5432\r\n");
        // The checks return numbers because QCOMPARE and QVERIFY would only record a failure in
        // the child's copy of the test state. They also have to run in there, since the parent
        // cannot see the child's private mount.
        const int r = enProcesoAparte([&] {
            if (llena) {
                if (!sistemaLleno(carpeta, antes)) return kSkip;
            } else {
                // Written before the limit is set, and far shorter than 1024 bytes, so the
                // starting file is complete.
                escribirBytes(ini, antes);
                ::signal(SIGXFSZ, SIG_IGN);
                // With the signal ignored, a write past 1024 bytes fails with an error instead of
                // killing the child. The 2000-character note below is sure to pass that size.
                const rlimit limite{1024, 1024};
                ::setrlimit(RLIMIT_FSIZE, &limite);
            }
            QString motivo;
            if (Funciones::EscribirIni(ini, QStringLiteral("GENERAL"), QStringLiteral("NOTA"), QString(2000, QLatin1Char('n')), &motivo))
                return 1;
            // Both rows expect this same text, so running into the size limit has to be reported
            // as a lack of space too.
            if (!motivo.contains(QStringLiteral("no hay espacio en el disco"))) return 2;
            if (bytesOf(ini) != antes) return 3;
            // Nothing half-written is left beside it.
            if (QDir(carpeta).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Vexa.ini.")).size() != 0) return 5;
            return 0;
        });
        // The skip is issued here because it must be recorded by the parent's test run.
        if (r == kSkip) QSKIP("no private file system can be mounted here");
        QCOMPARE(r, 0);
    }

    void anUnreadableFileIsNeverReplaced()
    {
        QTemporaryDir aparte;
        const QString ini = aparte.filePath(QStringLiteral("Vexa.ini"));
        const QByteArray antes("[GENERAL]\r\nCONEXIONES=2\r\n");
        escribirBytes(ini, antes);
        // Writable but not readable: code that took the failed read for an empty file could still
        // write, and would lose the existing entries.
        QFile::setPermissions(ini, QFileDevice::WriteOwner | QFileDevice::WriteOther);
        // Opens the folder to everybody, so the other user can enter it and create or rename files
        // there. A refusal can then only come from the unreadable file.
        QFile::setPermissions(aparte.path(), QFileDevice::Permissions(0x7777));
        const int r = enProcesoAparte([&] {
            // Root reads whatever the permissions say; the case runs as nobody then.
            if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) return 10;
            QString motivo;
            if (Funciones::EscribirIni(ini, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("0"), &motivo)) return 1;
            if (!motivo.startsWith(QStringLiteral("No se pudo leer el archivo"))) return 2;
            if (Funciones::BorrarSeccionIni(ini, QStringLiteral("GENERAL"))) return 3;
            // Reading has no error to report here; the caller just gets its default back.
            if (Funciones::LeerIni(ini, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("x")) != QStringLiteral("x")) return 4;
            return 0;
        });
        QCOMPARE(r, 0);
        // Read permission has to return before the comparison, or a parent that is not root would
        // see an empty array.
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(bytesOf(ini), antes);
    }

    // The new value holds é and the euro sign, which differ by encoding: one byte each in
    // Windows-1252 (E9 and 80), two and three bytes in UTF-8. The literals are split before the
    // letter a because a hex escape would otherwise take it in as another digit.
    void filesKeepTheEncodingTheyWereReadIn_data()
    {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("despues");
        QTest::newRow("Windows-1252")
            << QByteArray("[EMPRESA]\r\nNOMBRE=Compa\xF1\xED" "a\r\n")
            << QByteArray("[EMPRESA]\r\nNOMBRE=Compa\xF1\xED" "a\r\nCIUDAD=Pet\xE9n \x80\r\n");
        QTest::newRow("UTF-8")
            << QByteArray("[EMPRESA]\r\nNOMBRE=Compa\xC3\xB1\xC3\xAD" "a\r\n")
            << QByteArray("[EMPRESA]\r\nNOMBRE=Compa\xC3\xB1\xC3\xAD" "a\r\nCIUDAD=Pet\xC3\xA9n \xE2\x82\xAC\r\n");
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF" "[EMPRESA]\r\nNOMBRE=Compa\xC3\xB1\xC3\xAD" "a\r\n")
            << QByteArray("\xEF\xBB\xBF" "[EMPRESA]\r\nNOMBRE=Compa\xC3\xB1\xC3\xAD" "a\r\nCIUDAD=Pet\xC3\xA9n \xE2\x82\xAC\r\n");
    }

    void filesKeepTheEncodingTheyWereReadIn()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, despues);
        escribirBytes(path(), antes);
        // Reading comes first, to show that the old bytes are decoded properly before the write
        // has to encode them again.
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("EMPRESA"), QStringLiteral("NOMBRE"), QString()), QStringLiteral("Compañía"));
        QVERIFY(Funciones::EscribirIni(path(), QStringLiteral("EMPRESA"), QStringLiteral("CIUDAD"), QStringLiteral("Petén €")));
        QCOMPARE(bytesOf(path()), despues);
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("EMPRESA"), QStringLiteral("CIUDAD"), QString()), QStringLiteral("Petén €"));
    }

    // A settings file linked from a shared folder stays linked; the shared file gets the change.
    void aLinkedFileStaysLinked()
    {
        const QString compartido = dir.filePath(QStringLiteral("compartido.ini"));
        escribirBytes(compartido, "[GENERAL]\r\nCONEXIONES=0\r\n");
        QVERIFY(QFile::link(compartido, path()));
        QVERIFY(Funciones::EscribirIni(path(), QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("3")));
        // Replacing the file by renaming a new one over this path would destroy the link, so the
        // link and the shared contents are both checked.
        QVERIFY(QFileInfo(path()).isSymLink());
        QCOMPARE(bytesOf(compartido), QByteArray("[GENERAL]\r\nCONEXIONES=3\r\n"));
    }

    void removingASectionKeepsTheOthers()
    {
        Funciones::EscribirIni(path(), QStringLiteral("CONEXION1"), QStringLiteral("NOMBRE"), QStringLiteral("UNO"));
        Funciones::EscribirIni(path(), QStringLiteral("CONEXION2"), QStringLiteral("NOMBRE"), QStringLiteral("DOS"));
        Funciones::BorrarSeccionIni(path(), QStringLiteral("conexion1"));
        // The header goes together with its keys, and no blank line is left in its place.
        QCOMPARE(contents(path()), QStringLiteral("[CONEXION2]\r\nNOMBRE=DOS\r\n"));
    }
};

QTEST_MAIN(tst_Ini)
#include "tst_ini.moc"
