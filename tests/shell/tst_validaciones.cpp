/*
 * Feeds codes to the validators of ValidacionesDB and checks the result, the label and the code
 * box they leave behind. A table row names a validator, validador() turns that name into a
 * function pointer, and the test calls it on a line edit with the code and a label with a marker
 * text. The rows read a database built once at the start, while the message recorder is emptied
 * before each row, so a check on its boxes concerns the current call alone. Separate tests cover
 * the variant that also fills in the seller, a connection that fails, and ValidarNIT.
 */
#include "base/globales.h"
#include "shell/validaciones.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class tst_Validaciones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    using Validador = bool (*)(QWidget*, QWidget*);
    // A name that matches none of the comparisons falls through to the family validator. The
    // "familia" rows rely on this, and a misspelt name in the table would silently test families.
    static Validador validador(const QString& nombre)
    {
        if (nombre == QLatin1String("cliente")) return ValidacionesDB::ValidarCliente;
        if (nombre == QLatin1String("vendedor")) return ValidacionesDB::ValidarVendedor;
        if (nombre == QLatin1String("usuario")) return ValidacionesDB::ValidarUsuario;
        if (nombre == QLatin1String("articulo")) return ValidacionesDB::ValidarArticulo;
        return ValidacionesDB::ValidarFamilia;
    }

private slots:
    void initTestCase() { testsupport::freshDatabase(); }
    void init() { messages.clear(); }

    void codeToName_data()
    {
        QTest::addColumn<QString>("cual");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("encontrado");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("codigoDespues");
        QTest::newRow("customer") << "cliente" << "00001" << true << "COMERCIAL LA ESTRELLA, S.A." << "00001";
        QTest::newRow("unknown customer empties both") << "cliente" << "99999" << false << "" << "";
        QTest::newRow("seller") << "vendedor" << "001" << true << "VENDEDOR UNO" << "001";
        // Codes must match as text: "001" is found, but "1" and "001 " are not, so neither padding
        // nor trimming may be added before the lookup.
        QTest::newRow("seller without leading zeros") << "vendedor" << "1" << false << "" << "";
        QTest::newRow("seller with a trailing blank") << "vendedor" << "001 " << false << "" << "";
        QTest::newRow("user") << "usuario" << "ventas1" << true << "VENDEDOR UNO" << "ventas1";
        QTest::newRow("user in capitals") << "usuario" << "VENTAS1" << false << "" << "";
        QTest::newRow("article") << "articulo" << "A002" << true << "ACEITE VEGETAL" << "A002";
        // Articles differ from the other kinds on a miss: the name is emptied but ZZ9 stays in the
        // box.
        QTest::newRow("unknown article keeps its code") << "articulo" << "ZZ9" << false << "" << "ZZ9";
        QTest::newRow("family") << "familia" << "3" << true << "QUIMICOS" << "3";
        QTest::newRow("unknown family empties both") << "familia" << "77" << false << "" << "";
        QTest::newRow("family that is not a number") << "familia" << "ABC" << false << "" << "";
        QTest::newRow("empty code is asked too") << "cliente" << "" << false << "" << "";
        // The quotes must reach the query as part of the value. Spliced into the statement they
        // would alter its condition instead of simply finding no customer.
        QTest::newRow("hostile code") << "cliente" << "' OR '1'='1" << false << "" << "";
    }

    void codeToName()
    {
        QFETCH(QString, cual);
        QFETCH(QString, codigo);
        QFETCH(bool, encontrado);
        QFETCH(QString, nombre);
        QFETCH(QString, codigoDespues);
        QLineEdit caja(codigo);
        // The marker tells a cleared label from an untouched one; a label that started empty would
        // pass the not-found rows either way.
        QLabel etiqueta(QStringLiteral("ANTERIOR"));
        QCOMPARE(validador(cual)(&caja, &etiqueta), encontrado);
        QCOMPARE(etiqueta.text(), nombre);
        QCOMPARE(caja.text(), codigoDespues);
        QVERIFY(messages.boxes.isEmpty());
    }

    void customerWithItsSeller()
    {
        QLineEdit caja(QStringLiteral("00001"));
        QLabel nombre, vendedor;
        QVERIFY(ValidacionesDB::ValidarClienteVendedor(&caja, &nombre, &vendedor));
        QCOMPARE(nombre.text(), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(vendedor.text(), testsupport::sql(QStringLiteral(
                                      "SELECT v.nombre FROM clientes c JOIN vendedores v USING (idvendedor) WHERE idcliente = '00001'")));
        QCOMPARE(vendedor.property("Tag").toString(),
                 testsupport::sql(QStringLiteral("SELECT idvendedor FROM clientes WHERE idcliente = '00001'")));

        // The widgets still hold the first customer's data, so the empty results below prove that
        // a miss clears both texts and the seller's Tag.
        caja.setText(QStringLiteral("NOEXISTE"));
        QVERIFY(!ValidacionesDB::ValidarClienteVendedor(&caja, &nombre, &vendedor));
        QCOMPARE(caja.text(), QString());
        QCOMPARE(nombre.text(), QString());
        QCOMPARE(vendedor.text(), QString());
        QCOMPARE(vendedor.property("Tag").toString(), QString());
    }

    void unreachableDatabaseKeepsWhatWasTyped()
    {
        const QString cadena = Sesion::gCadenaConexion;
        Sesion::gCadenaConexion = QStringLiteral("host=127.0.0.1 port=1 dbname=nada user=nadie");
        QLineEdit caja(QStringLiteral("00001"));
        QLabel etiqueta(QStringLiteral("ANTERIOR"));
        const bool r = ValidacionesDB::ValidarCliente(&caja, &etiqueta);
        // Restored before the first check, because a failing QVERIFY or QCOMPARE returns at once
        // and would leave later tests on the dead connection.
        Sesion::gCadenaConexion = cadena;
        QVERIFY(!r);
        // False alone does not separate a miss from a failed query. Here the code and the old
        // label survive and one box is shown, whereas an unknown customer empties both silently.
        QCOMPARE(caja.text(), QStringLiteral("00001"));
        QCOMPARE(etiqueta.text(), QStringLiteral("ANTERIOR"));
        QCOMPARE(messages.boxes.size(), 1);
    }

    void taxNumbersAreAllAccepted()
    {
        QVERIFY(Funciones::ValidarNIT(QString()));
        QVERIFY(Funciones::ValidarNIT(QStringLiteral("no es un nit")));
    }
};

QTEST_MAIN(tst_Validaciones)
#include "tst_validaciones.moc"
