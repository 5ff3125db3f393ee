/*
 * Runs the file writer, the UTF-8 conversion and the file-existence check against a real temporary
 * folder. The write tests call FileFolder::WriteUTF8FileEx, take an empty result as success and
 * any text as the error, then look at the disk itself through `leer` or a folder listing. One
 * folder serves the whole run, so the tests keep apart by using different file names.
 */
#include "platform/archivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

class tst_Archivos : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }
    // A missing file and an empty one both read as an empty array, so a test that cares about the
    // difference asks QFile::exists.
    static QByteArray leer(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // QVERIFY leaves only this helper when it fails: the test is marked as failed, but its caller
    // carries on. The file is flushed and closed when `f` goes out of scope.
    static void escribir(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void writesUtf8WithoutMarkOrLineEnd()
    {
        const QString p = ruta(QStringLiteral("fiscal.txt"));
        QCOMPARE(FileFolder::WriteUTF8FileEx(p, QString::fromUtf8("Año ñandú")), QString());
        // Every accented letter takes two bytes; nothing before the text, nothing after it.
        QCOMPARE(leer(p), QByteArray("A\xc3\xb1o \xc3\xb1" "and\xc3\xba"));
    }

    void replacesAnOlderFileWhole()
    {
        const QString p = ruta(QStringLiteral("reemplazo.txt"));
        // Far longer than the new text: writing over it without cutting it would leave 995 of the
        // 1000 bytes behind "corto".
        escribir(p, QByteArray(1000, 'x'));
        QCOMPARE(FileFolder::WriteUTF8FileEx(p, QStringLiteral("corto")), QString());
        QCOMPARE(leer(p), QByteArray("corto"));
        // Hidden files are listed too, so a leftover working copy with this name in it would make
        // the count 2.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("reemplazo")).size(), 1);
    }

    void emptyTextRemovesTheFile()
    {
        const QString p = ruta(QStringLiteral("vacio.txt"));
        escribir(p, "viejo");
        QCOMPARE(FileFolder::WriteUTF8FileEx(p, QString()), QString());
        QVERIFY(!QFile::exists(p));
        // Removing a file that is already gone must also count as success.
        QCOMPARE(FileFolder::WriteUTF8FileEx(p, QString()), QString());
        QVERIFY(!QFile::exists(p));
    }

    void failedWriteKeepsTheOldFileAndSaysWhy()
    {
        const QString p = ruta(QStringLiteral("lleno.txt"));
        escribir(p, "original");
        // A file-size limit makes the write fail part-way, as a full disk would (root included).
        rlimit antes{};
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit limite = antes;
        limite.rlim_cur = 100;
        // The default action of SIGXFSZ ends the process; once ignored, the write past 100 bytes
        // returns an error instead.
        const auto senal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limite);
        const QString error = FileFolder::WriteUTF8FileEx(p, QString(5000, QLatin1Char('x')));
        // Limit and signal are put back before the first check, because a failed check returns at
        // once and would leave both in force for the following tests.
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, senal);
        QVERIFY2(error.startsWith(QStringLiteral("WriteUTF8FileEx ")), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral(": ")));
        QCOMPARE(leer(p), QByteArray("original"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("lleno")), QStringList{QStringLiteral("lleno.txt")});
    }

    void writeIntoAMissingFolderIsAnErrorText()
    {
        const QString error = FileFolder::WriteUTF8FileEx(ruta(QStringLiteral("no/existe/x.txt")), QStringLiteral("a"));
        QVERIFY2(error.startsWith(QStringLiteral("WriteUTF8FileEx ")), qPrintable(error));
        // Here the target is an existing folder, which cannot be opened as a file to write.
        const QString carpeta = FileFolder::WriteUTF8FileEx(dir.path(), QStringLiteral("a"));
        QVERIFY2(carpeta.startsWith(QStringLiteral("WriteUTF8FileEx ")), qPrintable(carpeta));
    }

    void conversionAndArrays()
    {
        QCOMPARE(FileFolder::ConvertToUTF8(QString()), QByteArray());
        QCOMPARE(FileFolder::ConvertToUTF8(QString::fromUtf8("€")), QByteArray("\xe2\x82\xac"));
        QVERIFY(!FileFolder::ArrayHasData(QByteArray()));
        // One zero byte is data: the size decides, not the content.
        QVERIFY(FileFolder::ArrayHasData(QByteArray(1, '\0')));
    }

    void fileExistsOnlyForFiles_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("existe");
        QTest::newRow("file") << "existe.txt" << true;
        QTest::newRow("folder") << "carpeta" << false;
        QTest::newRow("missing") << "falta.txt" << false;
        QTest::newRow("below a file") << "existe.txt/otro" << false;
        QTest::newRow("empty path") << "" << false;
    }

    void fileExistsOnlyForFiles()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, existe);
        escribir(ruta(QStringLiteral("existe.txt")), "x");
        QDir().mkpath(ruta(QStringLiteral("carpeta")));
        // The empty name goes in as an empty path, because `ruta` would turn it into the temporary
        // folder's own path.
        QCOMPARE(Crypt::ExisteArchivo(nombre.isEmpty() ? QString() : ruta(nombre)), existe);
    }
};

QTEST_GUILESS_MAIN(tst_Archivos)
#include "tst_archivos.moc"
