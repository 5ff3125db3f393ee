/*
 * Runs the save and the read of a price line against canned server answers, with no window and no
 * database. linea() builds an edited line whose loaded prices are 12 and 11, respuesta() builds
 * the server's one-row answer, and LlamadasMemoria hands that answer out and keeps the calls so
 * they can be counted. The tests then compare the returned result, the number of calls and the
 * message shown.
 */
#include "catalog/frmcat_listaspreciospre_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ListasPreciosPreLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// Lets QVariant carry a Linea, which the data table needs for its column. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(frmCat_ListasPreciosPreLogica::Linea)

// The price line editor's save and read, answered from memory: when a write is due, and how the
// server's answer is read.
class tst_frmCat_ListasPreciosPreLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // Just the price, the notes and the type flag vary. The minimum box always equals the loaded
    // 11, so a due write comes from the price or the type.
    static Linea linea(const char* precio, const char* notas = "", bool tipoCambiado = false)
    {
        Linea l;
        l.cajas = {QStringLiteral("10.00000"), QString::fromLatin1(precio), QString(), QStringLiteral("11.0000"), QString()};
        l.precioCargado = *base::Decimal::leer(QStringLiteral("12"));
        l.minimoCargado = *base::Decimal::leer(QStringLiteral("11"));
        l.tipo = QStringLiteral("D");
        l.tipoCambiado = tipoCambiado;
        l.notas = QString::fromLatin1(notas);
        return l;
    }
    // A null desc becomes a database null, not an empty text, so the save's fallback message can
    // be tested.
    static db::RecordSet respuesta(const char* error, const char* desc)
    {
        return filas({{QStringLiteral("Error"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::texto}},
                     {{QString::fromLatin1(error), desc ? db::ValorMemoria(QString::fromLatin1(desc)) : std::nullopt}});
    }

private slots:
    void init() { mensajes.clear(); }

    // cierra is the value GuardarLinea returns. It is true both after a successful write and when
    // there was nothing to write, so an untouched line closes with 0 calls.
    void theSaveWritesOnlyWhatChangedAndReadsTheAnswer_data()
    {
        QTest::addColumn<Linea>("l");
        QTest::addColumn<db::RecordSet>("respuesta");
        QTest::addColumn<bool>("cierra");
        QTest::addColumn<int>("escrituras");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("nothing changed") << linea("12.00") << respuesta("0", nullptr) << true << 0 << QString();
        QTest::newRow("a new price needs notes") << linea("12.5") << respuesta("0", nullptr) << false << 0
                                                 << QStringLiteral("Debe justificar el porque del cambio de precio, Ingrese NOTAS");
        // The thousands separator has to be accepted in the price: 1,212.5 is read as a number
        // above the minimum of 11.
        QTest::newRow("a new price") << linea("1,212.5", "AJUSTE") << respuesta("0", nullptr) << true << 1 << QString();
        QTest::newRow("only the type") << linea("12", "", true) << respuesta("0", nullptr) << true << 1 << QString();
        QTest::newRow("refused with its reason") << linea("12.5", "AJUSTE") << respuesta("1", "LA LINEA ESTA BLOQUEADA") << false << 1
                                                 << QStringLiteral("LA LINEA ESTA BLOQUEADA");
        // An error code other than 0 without a reason still keeps the editor open and shows the
        // window's own text.
        QTest::newRow("refused without one") << linea("12.5", "AJUSTE") << respuesta("2", nullptr) << false << 1
                                             << QStringLiteral("NO SE PUDO GRABAR EL PRECIO");
    }
    // The fetched respuesta hides the static helper of that name within this test.
    void theSaveWritesOnlyWhatChangedAndReadsTheAnswer()
    {
        QFETCH(Linea, l);
        QFETCH(db::RecordSet, respuesta);
        QFETCH(bool, cierra);
        QFETCH(int, escrituras);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetlistasprecios_h"), respuesta);
        QCOMPARE(GuardarLinea(db, 77, l, QStringLiteral("admin")), cierra);
        QCOMPARE(db.llamadas().size(), escrituras);
        QCOMPARE(mensajes.lastText(), mensaje);
        // The line id is inspected only when a call was sent; front() on an empty list would be
        // undefined.
        if (escrituras) QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IDTABLA")), QStringLiteral("77"));
    }

    // A line that is not in a system list: the server's reason (or the window's own) and no line.
    void aLineOutsideASystemListIsRefused()
    {
        LlamadasMemoria db;
        db.responderUnaVez(QStringLiteral("xopgetlistasprecios_f"), respuesta("1", "LA LINEA ES DE UNA LISTA ESPECIAL"));
        Lectura l = LeerLinea(db, 5, QStringLiteral("Q"));
        // The read itself worked, so leida is true, while the missing registro tells the caller
        // there is no line to edit.
        QVERIFY(l.leida && !l.registro);
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA LINEA ES DE UNA LISTA ESPECIAL"));
        // This answer has a column but no rows and no Error field, so the message has to come from
        // the window's side.
        db.responderUnaVez(QStringLiteral("xopgetlistasprecios_f"), filas({QStringLiteral("IdArticulo")}));
        l = LeerLinea(db, 5, QStringLiteral("Q"));
        QVERIFY(l.leida && !l.registro);
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL PRECIO NO EXISTE EN UNA LISTA DE SISTEMA"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ListasPreciosPreLogica)
#include "tst_frmCat_ListasPreciosPreLogica.moc"
