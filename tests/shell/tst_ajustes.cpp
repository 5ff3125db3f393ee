/*
 * Checks how Ajustes::Aplicar carries limits from a settings file into the process-wide values of
 * the database, workbook and HTTP modules. Each data row writes its own file, applies it and reads
 * the values back through those modules' getters. A null text in a row means the key is not
 * written at all, which is how the defaults are reached. Every value is first set to a number no
 * row expects, so a match proves that Aplicar wrote it.
 */
#include "base/ini.h"
#include "db/connection.h"
#include "platform/clientehttp.h"
#include "platform/xlsx.h"
#include "shell/ajustes.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_Ajustes : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void limitsComeFromTheSettingsFile_data()
    {
        QTest::addColumn<QString>("tiempo");
        QTest::addColumn<QString>("libro");
        QTest::addColumn<int>("segundos");
        QTest::addColumn<qint64>("bytes");
        // The book limit is given in megabytes and held in bytes: 200 becomes 209715200, and 50 in
        // the next row becomes 52428800.
        QTest::newRow("not set") << QString() << QString() << 15 << qint64(200) * 1024 * 1024;
        QTest::newRow("set") << "7" << "50" << 7 << qint64(50) * 1024 * 1024;
        // Zero is a valid choice here and is kept as 0, unlike the HTTP times below, where it
        // falls back to the defaults.
        QTest::newRow("no limit on connecting") << "0" << "200" << 0 << qint64(200) * 1024 * 1024;
        QTest::newRow("nonsense keeps the defaults") << "abc" << "-5" << 15 << qint64(200) * 1024 * 1024;
    }

    void limitsComeFromTheSettingsFile()
    {
        QFETCH(QString, tiempo);
        QFETCH(QString, libro);
        QFETCH(int, segundos);
        QFETCH(qint64, bytes);
        const QString ini = dir.filePath(QStringLiteral("Vexa.ini"));
        // All rows share one path, so a key left by the previous row would otherwise pass for a
        // default.
        QFile::remove(ini);
        if (!tiempo.isNull()) Funciones::EscribirIni(ini, QStringLiteral("SISTEMA"), QStringLiteral("TiempoConexion"), tiempo);
        if (!libro.isNull()) Funciones::EscribirIni(ini, QStringLiteral("SISTEMA"), QStringLiteral("LimiteLibroMB"), libro);
        db::setConnectTimeout(99);
        platform::setXlsxPartLimit(1);
        Ajustes::Aplicar(ini);
        QCOMPARE(db::connectTimeout(), segundos);
        QCOMPARE(platform::xlsxPartLimit(), bytes);
    }

    void outsideServiceTimeOutsComeFromTheSettingsFile_data()
    {
        QTest::addColumn<QString>("conexion");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("conexionMs");
        QTest::addColumn<int>("totalMs");
        QTest::newRow("not set") << QString() << QString() << 10000 << 60000;
        // The file holds seconds and the HTTP module milliseconds: 3 becomes 3000.
        QTest::newRow("set") << "3" << "20" << 3000 << 20000;
        // A certifier answering never would hold the user's window for good.
        QTest::newRow("no waiting without limit") << "0" << "0" << 10000 << 60000;
        QTest::newRow("nonsense keeps the defaults") << "x" << "-1" << 10000 << 60000;
    }

    void outsideServiceTimeOutsComeFromTheSettingsFile()
    {
        QFETCH(QString, conexion);
        QFETCH(QString, total);
        QFETCH(int, conexionMs);
        QFETCH(int, totalMs);
        const QString ini = dir.filePath(QStringLiteral("Vexa.ini"));
        QFile::remove(ini);
        if (!conexion.isNull()) Funciones::EscribirIni(ini, QStringLiteral("SISTEMA"), QStringLiteral("TiempoHttpConexion"), conexion);
        if (!total.isNull()) Funciones::EscribirIni(ini, QStringLiteral("SISTEMA"), QStringLiteral("TiempoHttpTotal"), total);
        www::setTiemposHttp({1, 1});
        Ajustes::Aplicar(ini);
        QCOMPARE(www::TiemposHttp::configurados().conexionMs, conexionMs);
        QCOMPARE(www::TiemposHttp::configurados().totalMs, totalMs);
    }
};

QTEST_MAIN(tst_Ajustes)
#include "tst_ajustes.moc"
