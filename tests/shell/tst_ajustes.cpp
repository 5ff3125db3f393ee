#include "base/ini.h"
#include "db/connection.h"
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
        QTest::newRow("not set") << QString() << QString() << 15 << qint64(200) * 1024 * 1024;
        QTest::newRow("set") << "7" << "50" << 7 << qint64(50) * 1024 * 1024;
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
        QFile::remove(ini);
        if (!tiempo.isNull()) Funciones::EscribirIni(ini, QStringLiteral("SISTEMA"), QStringLiteral("TiempoConexion"), tiempo);
        if (!libro.isNull()) Funciones::EscribirIni(ini, QStringLiteral("SISTEMA"), QStringLiteral("LimiteLibroMB"), libro);
        db::setConnectTimeout(99);
        platform::setXlsxPartLimit(1);
        Ajustes::Aplicar(ini);
        QCOMPARE(db::connectTimeout(), segundos);
        QCOMPARE(platform::xlsxPartLimit(), bytes);
    }
};

QTEST_MAIN(tst_Ajustes)
#include "tst_ajustes.moc"
