#include "base/ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
        QCOMPARE(contents(path()).count(QStringLiteral("=")), 1);
        QCOMPARE(Funciones::LeerIni(path(), QStringLiteral("conexion1"), QStringLiteral("server"), QString()), QStringLiteral("otro"));
    }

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
        Funciones::EscribirIni(path(), QStringLiteral("pos"), QStringLiteral("TipoPOS"), QStringLiteral("A"));
        Funciones::EscribirIni(path(), QStringLiteral("NUEVA"), QStringLiteral("X"), QStringLiteral("1"));
        QCOMPARE(contents(path()),
                 QStringLiteral("; comentario\r\n[POS]\r\nMANUALES=S\r\nTipoPOS=A\r\n\r\n[FEL]\r\nDEBUG=1\r\n[NUEVA]\r\nX=1\r\n"));
    }

    void removingASectionKeepsTheOthers()
    {
        Funciones::EscribirIni(path(), QStringLiteral("CONEXION1"), QStringLiteral("NOMBRE"), QStringLiteral("UNO"));
        Funciones::EscribirIni(path(), QStringLiteral("CONEXION2"), QStringLiteral("NOMBRE"), QStringLiteral("DOS"));
        Funciones::BorrarSeccionIni(path(), QStringLiteral("conexion1"));
        QCOMPARE(contents(path()), QStringLiteral("[CONEXION2]\r\nNOMBRE=DOS\r\n"));
    }
};

QTEST_MAIN(tst_Ini)
#include "tst_ini.moc"
