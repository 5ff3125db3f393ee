/*
 * Checks that a library's registration and unregistration entries are called, and that a library
 * which fails, crashes, hangs or lacks the entry gives a plain false. The small test libraries
 * leave a word in a mark file, so each test can tell from RegistrarDLL's answer and from the mark
 * whether the entry ran and how far it came. The path of the mark file travels in an environment
 * variable set once before the first test, and the file is removed before each one.
 */
#include "base/rutas.h"
#include "platform/registerdll.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_RegisterDLL : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString marca;

    static QString libreria(const char* nombre)
    {
        return Funciones::CarpetaPrograma() + QStringLiteral("/librerias/libmvtest_registro_%1.so").arg(QLatin1String(nombre));
    }
    QString leerMarca() const
    {
        QFile f(marca);
        // An absent mark reads as an empty string, which is how the refusal rows express that no
        // entry ran.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        marca = dir.filePath(QStringLiteral("marca"));
        // The environment is inherited by child processes, so the path also reaches a library
        // loaded in a helper process. It must be set before the first registration.
        qputenv("MV_TEST_REGISTRO", marca.toUtf8());
    }
    void init() { QFile::remove(marca); }

    void registersAndUnregisters()
    {
        QVERIFY(RegisterDLL::RegistrarDLL(libreria("ok"), false));
        QCOMPARE(leerMarca(), QStringLiteral("registrado"));
        QVERIFY(RegisterDLL::RegistrarDLL(libreria("ok"), true));
        QCOMPARE(leerMarca(), QStringLiteral("desregistrado"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<bool>("desregistrar");
        QTest::addColumn<QString>("marcaEsperada");
        QTest::newRow("entry answers an error") << libreria("falla") << false << "fallo";
        // The mark shows that the entry was entered before it crashed, and the test program has to
        // survive to read it.
        QTest::newRow("entry crashes") << libreria("revienta") << false << "reventado";
        QTest::newRow("no registration entry") << libreria("sinentrada") << false << "";
        // This library has a registration entry, as the first row shows. The empty mark proves
        // that it is not called in place of the absent one.
        QTest::newRow("no unregistration entry") << libreria("falla") << true << "";
        QTest::newRow("missing file") << dir.filePath(QStringLiteral("no-existe.so")) << false << "";
        QTest::newRow("a folder") << dir.path() << false << "";
    }
    void refusals()
    {
        QFETCH(QString, archivo);
        QFETCH(bool, desregistrar);
        QFETCH(QString, marcaEsperada);
        QVERIFY(!RegisterDLL::RegistrarDLL(archivo, desregistrar));
        QCOMPARE(leerMarca(), marcaEsperada);
    }

    void notALibrary()
    {
        const QString falso = dir.filePath(QStringLiteral("falso.so"));
        QFile f(falso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no soy una libreria");
        f.close();
        QVERIFY(!RegisterDLL::RegistrarDLL(falso, false));
    }

    // The full limit, as start-up uses it: the hanging helper is ended and the answer is false.
    void hangingEntryIsEndedAfterTheLimit()
    {
        QElapsedTimer t;
        t.start();
        QVERIFY(!RegisterDLL::RegistrarDLL(libreria("cuelga"), false));
        // The lower bound shows that the helper got its full time, and the mark shows that the
        // entry had started, so the false answer does not come from a failed load.
        QVERIFY(t.elapsed() >= RegisterDLL::kLimiteMs);
        QCOMPARE(leerMarca(), QStringLiteral("colgado"));
    }
};

QTEST_GUILESS_MAIN(tst_RegisterDLL)
#include "tst_registerdll.moc"
