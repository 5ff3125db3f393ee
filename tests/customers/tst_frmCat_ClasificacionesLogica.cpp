#include "customers/frmcat_clasificaciones_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ClasificacionesLogica;
using testsupport::LlamadasMemoria;

// Business classifications: the description's check before a save, the selector a new one or a change
// sends, and the questions before a classification or one of its members goes.
class tst_frmCat_ClasificacionesLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    // Runs before every test, so that lastText() cannot return a message left by an earlier one.
    void init() { mensajes.clear(); }

    // Four characters are the shortest description taken; a shorter one sends nothing and gives the
    // focus back to the box.
    void aSaveNeedsMoreThanThreeCharacters_data()
    {
        QTest::addColumn<bool>("nuevo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("funcion");
        // An empty funcion marks a row where the save must be refused; otherwise it names the one
        // function that must be sent.
        QTest::newRow("empty") << true << "" << QString();
        QTest::newRow("three") << false << "ABC" << QString();
        QTest::newRow("new, four") << true << "ABCD" << "xopsetclasificaciones_a";
        QTest::newRow("change") << false << "MAYORISTAS" << "xopsetclasificaciones_b";
    }
    void aSaveNeedsMoreThanThreeCharacters()
    {
        QFETCH(bool, nuevo);
        QFETCH(QString, descripcion);
        QFETCH(QString, funcion);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetclasificaciones_a"), testsupport::aceptado());
        db.responder(QStringLiteral("xopsetclasificaciones_b"), testsupport::aceptado());
        // The id 12 is passed even when nuevo is true, which lets the parameter check below prove
        // that a new classification does not send it.
        const Resultado r = Guardar(db, nuevo, 12, descripcion);
        if (funcion.isEmpty()) {
            QVERIFY(!r.grabado);
            QVERIFY(r.enfocar);
            QVERIFY(db.enviadas().empty());
            QCOMPARE(mensajes.lastText(), QStringLiteral("INGRESE UNA DESCRIPCION VALIDA"));
            return;
        }
        QVERIFY(r.grabado);
        QVERIFY(!r.enfocar);
        QCOMPARE(db.llamadas(), QStringList{funcion});
        const db::Statement& s = db.enviadas().front();
        // The id goes out only with a change: for "new, four" the parameter must be absent, for
        // "change" it must be present.
        QCOMPARE(LlamadasMemoria::tieneParametro(s, QStringLiteral("IDCLASIFICACION")), !nuevo);
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("DESCRIPCION")), descripcion);
    }

    // The server's refusal is shown and the window keeps what was typed.
    void aRefusedSaveIsShownAndNotSaved()
    {
        LlamadasMemoria db;
        // The description is long enough to pass the local check, so the refusal here can only
        // come from the reply. That is why enfocar stays false, unlike for a description that is
        // too short.
        db.responder(QStringLiteral("xopsetclasificaciones_a"), testsupport::rechazado(QStringLiteral("YA EXISTE")));
        const Resultado r = Guardar(db, true, 0, QStringLiteral("MAYORISTAS"));
        QVERIFY(!r.grabado);
        QVERIFY(!r.enfocar);
        QVERIFY(mensajes.lastText().contains(QStringLiteral("YA EXISTE")));
    }

    // Each deletion names what goes; "No" sends nothing. An article leaves by 'D', a customer by 'F'.
    void deletionsAskFirst()
    {
        LlamadasMemoria db;
        // The same classification is tried twice, first with No and then with Yes, so the answer
        // alone decides whether a call is sent.
        mensajes.answer(ui::Answer::No);
        QVERIFY(!Eliminar(db, {5, QStringLiteral("RUTA NORTE")}));
        QCOMPARE(mensajes.lastText(), QStringLiteral("DESEA ELIMINAR LA CLASIFICACION  >>RUTA NORTE<< ?"));
        QVERIFY(db.enviadas().empty());
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(Eliminar(db, {5, QStringLiteral("RUTA NORTE")}));
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetclasificaciones_c")});
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().back(), QStringLiteral("IDCLASIFICACION")), QStringLiteral("5"));

        // Forgets the earlier deletion, so that front() and back() below are the article's and the
        // customer's removal and the list of calls holds just those two.
        db.olvidar();
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(QuitarDe(db, true, {31, QStringLiteral("A-100"), QStringLiteral("TORNILLO")}));
        QCOMPARE(mensajes.lastText(), QStringLiteral("DESEA ELIMINAR AL ARTICULO >>TORNILLO<< DE ESTA CLASIFICACION?"));
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(QuitarDe(db, false, {32, QStringLiteral("C-1"), QStringLiteral("TIENDA UNO")}));
        QCOMPARE(mensajes.lastText(), QStringLiteral("DESEA ELIMINAR AL CLIENTE >>TIENDA UNO<< DE ESTA CLASIFICACION?"));
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetclasificaciones_d"), QStringLiteral("xopsetclasificaciones_f")}));
        // A member is removed by the id of its row in the classification (31 and 32), not by its
        // code "A-100" or "C-1".
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IDTabla")), QStringLiteral("31"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().back(), QStringLiteral("IDTABLA")), QStringLiteral("32"));
    }

    // The members read are the articles ('C') or the customers ('D'), each with its own columns.
    void membersAreArticlesOrCustomers()
    {
        LlamadasMemoria db;
        // The two replies name their columns differently (IDARTICULO and DESCRIPCION, IDCLIENTE
        // and NOMBRE), yet both must end up in the same codigo and nombre fields.
        db.responder(QStringLiteral("xopgetclasificaciones_c"),
                     testsupport::filas({QStringLiteral("IDTABLA"), QStringLiteral("IDARTICULO"), QStringLiteral("DESCRIPCION")},
                                        {{QStringLiteral("4"), QStringLiteral("A-100"), QStringLiteral("TORNILLO")}}));
        db.responder(QStringLiteral("xopgetclasificaciones_d"),
                     testsupport::filas({QStringLiteral("IDTABLA"), QStringLiteral("IDCLIENTE"), QStringLiteral("NOMBRE")},
                                        {{QStringLiteral("9"), QStringLiteral("C-1"), QStringLiteral("TIENDA UNO")}}));
        const auto articulos = ListarMiembros(db, true, QStringLiteral("TOR"), 5);
        QVERIFY(articulos && articulos->size() == 1);
        QCOMPARE(articulos->front().idTabla, 4);
        QCOMPARE(articulos->front().codigo, QStringLiteral("A-100"));
        QCOMPARE(articulos->front().nombre, QStringLiteral("TORNILLO"));
        const auto clientes = ListarMiembros(db, false, QString(), 5);
        QVERIFY(clientes && clientes->size() == 1);
        QCOMPARE(clientes->front().codigo, QStringLiteral("C-1"));
        QCOMPARE(clientes->front().nombre, QStringLiteral("TIENDA UNO"));
        // The first call sent is the articles' one; its search text arrives as typed, with no
        // wildcards added.
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("CONSULTA")), QStringLiteral("TOR"));

        // From here the customers' read fails. The result must then be empty as an optional, which
        // a caller can tell apart from a list with no members.
        db.fallar(QStringLiteral("xopgetclasificaciones_d"), QStringLiteral("sin conexion"));
        QVERIFY(!ListarMiembros(db, false, QString(), 5));
    }
};

// No widget is created, so the application object without a GUI is enough. The moc include after
// it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_frmCat_ClasificacionesLogica)
#include "tst_frmCat_ClasificacionesLogica.moc"
