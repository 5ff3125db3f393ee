/*
 * Calls the document actions directly and checks which database calls, uploads and messages they
 * cause. One LlamadasMemoria plays the main database and the member central plays the central
 * server, while servicios() supplies the file check, the upload and the central session as
 * lambdas. The optional pendiente is passed by reference from one Grabar to the next and carries a
 * record that only the central accepted. A call with no scripted answer counts as accepted, so the
 * tests script just the refusals and the data they need.
 */
#include "catalog/frmcat_lotesdocumentos_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace LotesDocumentos;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// The reply to xoppermisos. Despite the column's name, 1 in Error means the permission is granted
// and 0 that it is denied.
db::RecordSet permiso(bool concedido)
{
    return filas({{QStringLiteral("Error"), db::tipo::int4}}, {{concedido ? QStringLiteral("1") : QStringLiteral("0")}});
}

// A new certificate of batch 3 every check accepts.
Entradas certificado()
{
    // Tests start from this and spoil one field at a time. The spaces around the description are
    // deliberate: the saved record must come out trimmed.
    Entradas e;
    e.idTipoDocumento = QStringLiteral("901");
    e.descripcion = QStringLiteral("  Certificado del lote ");
    e.rutaLocal = QStringLiteral("/tmp/ACTA.PDF");
    return e;
}

}  // namespace

// The documents' actions, answered from memory: the order of the central and main records, what a save
// stopped half way keeps for the next one, the default tick's guards and the list's colours.
class tst_frmCat_LotesDocumentosLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;
    // Counts uploads, so a test can prove that a save made none or did not repeat one.
    int subidas = 0;
    std::unique_ptr<LlamadasMemoria> central;
    // When true, the central service yields no session, as if that server could not be reached.
    bool sinCentral = false;

    // The lambdas capture this, so the returned object must not outlive the test.
    Servicios servicios()
    {
        Servicios s;
        s.revisarArchivo = [](const QString& ruta) { return !ruta.isEmpty(); };
        // Fills in both results of an upload, the number and the stored name. Both must turn up in
        // the record: 1534 as IdDocumento and 1534.PDF as NombreArchivo.
        s.subir = [this](Adjuntos::Subida& subida, QString& nombre) {
            ++subidas;
            subida.numero = 1534;
            nombre = QStringLiteral("1534.PDF");
            return true;
        };
        s.central = [this]() -> std::unique_ptr<shell::Llamadas> {
            if (sinCentral) return nullptr;
            // Each session shares the record of what the central was sent.
            return central->grupo();
        };
        return s;
    }
    // A new document of batch 3 entered by admin; whether the central takes part is the one thing
    // that varies.
    static Entorno nuevo(bool enCentral) { return {Propietario::Lote, QStringLiteral("3"), true, 0, QStringLiteral("admin"), enCentral}; }

private slots:
    void init()
    {
        mensajes.clear();
        subidas = 0;
        sinCentral = false;
        // A fresh object drops the calls recorded and the answers scripted by the previous test,
        // such as a standing refusal.
        central = std::make_unique<LlamadasMemoria>();
    }

    // Every check runs before a number is taken or a byte is sent.
    void checksComeBeforeTheUpload_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<bool>("venceVacia");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // Each row breaks a single field, so its message can come from one check only. The
        // description of three spaces shows that blanks count as empty.
        QTest::newRow("no type") << "" << "X" << true << "Debe seleccionar un tipo de documento" << "";
        QTest::newRow("blank description") << "901" << "   " << true << "Debe Ingresar una descripcion al nombre" << "";
        // The box is not empty, yet the entries hold no date, so the text is not a valid one. This
        // is the only row that names a field to receive the focus.
        QTest::newRow("a date that is none") << "901" << "X" << false
                                             << "Ingrese una fecha válida de vencimiento o no ingrese valor alguno si no vence" << "Vence";
    }
    void checksComeBeforeTheUpload()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, descripcion);
        QFETCH(bool, venceVacia);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        LlamadasMemoria db;
        Entradas e = certificado();
        e.idTipoDocumento = tipo;
        e.descripcion = descripcion;
        e.venceVacia = venceVacia;
        // Empty on entry, so Grabar takes the full path with its checks rather than finishing an
        // earlier save.
        std::optional<db::Statement> pendiente;
        const Guardado g = Grabar(db, e, nuevo(false), servicios(), pendiente);
        QVERIFY(!g.grabado);
        QCOMPARE(g.foco, foco);
        QCOMPARE(mensajes.lastText(), mensaje);
        // The counter and the empty call list together show that a failed check costs neither a
        // document number nor a database call.
        QCOMPARE(subidas, 0);
        QVERIFY(db.llamadas().isEmpty());
    }

    // With the central in use its record goes first; a refusal there writes nothing here.
    void theCentralRecordGoesFirst()
    {
        LlamadasMemoria db;
        std::optional<db::Statement> pendiente;
        // This half shows that both servers get the record; the refusal further down is what
        // proves the order.
        Guardado g = Grabar(db, certificado(), nuevo(true), servicios(), pendiente);
        QVERIFY(g.grabado);
        QCOMPARE(central->llamadas(), QStringList{QStringLiteral("xopsetdocumentos_01")});
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetdocumentos_01")});
        const db::Statement& s = db.enviadas().front();
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("IdDocumento")), QStringLiteral("1534"));
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("NombreArchivo")), QStringLiteral("1534.PDF"));
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("Descripcion")), QStringLiteral("Certificado del lote"));
        // With no expiry the parameter is left out altogether, not sent as an empty value.
        QVERIFY(!LlamadasMemoria::tieneParametro(s, QStringLiteral("Vence")));

        LlamadasMemoria local;
        // A standing refusal from the central. The local list staying empty shows that the main
        // database is written only after the central accepts.
        central->responder(QStringLiteral("xopsetdocumentos_01"), testsupport::rechazado(QStringLiteral("TIPO INVALIDO")));
        g = Grabar(local, certificado(), nuevo(true), servicios(), pendiente);
        QVERIFY(!g.grabado);
        QVERIFY(local.llamadas().isEmpty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("TIPO INVALIDO"));

        // No session on the central: nothing is recorded anywhere.
        sinCentral = true;
        g = Grabar(local, certificado(), nuevo(true), servicios(), pendiente);
        // Nothing is kept for later either: pendiente is only for a record the central already
        // holds.
        QVERIFY(!g.grabado && local.llamadas().isEmpty() && !pendiente);
    }

    // The central took it and the main database did not: the record is kept, and the next save
    // writes only it, with no second upload.
    void aRecordOnlyInTheCentralIsWrittenOnceMore()
    {
        LlamadasMemoria db;
        // Refuses once only, so the second save to the same database goes through.
        db.responderUnaVez(QStringLiteral("xopsetdocumentos_01"), testsupport::rechazado(QStringLiteral("SIN CONEXION AL LOTE")));
        std::optional<db::Statement> pendiente;
        Guardado g = Grabar(db, certificado(), nuevo(true), servicios(), pendiente);
        QVERIFY(!g.grabado);
        QVERIFY(pendiente);
        // The last message tells the user where the record did go, in place of the database's own
        // refusal text.
        QCOMPARE(mensajes.lastText(), QStringLiteral("El documento quedo registrado solo en el servidor central"));
        QCOMPARE(subidas, 1);

        // Empty entries would fail the type check, so success here proves that a pending record
        // skips the checks and is written as it was kept.
        g = Grabar(db, Entradas{}, nuevo(true), servicios(), pendiente);
        QVERIFY(g.grabado);
        QVERIFY(!pendiente);
        QCOMPARE(subidas, 1);
        QCOMPARE(central->llamadas().size(), 1);
        // Two main calls, the refused one and the repeat, against one central call and one upload:
        // neither the central record nor the file is duplicated.
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetdocumentos_01"), QStringLiteral("xopsetdocumentos_01")}));
    }

    // The default tick belongs to batches, and changes only with X05, asked silently.
    void theDefaultTickIsGuarded()
    {
        LlamadasMemoria db;
        // An article is turned away before the permission is even asked for, hence no calls at
        // all.
        QVERIFY(!MarcarPredeterminado(db, Propietario::Articulo, 5001, true));
        QVERIFY(db.llamadas().isEmpty());
        db.responderUnaVez(QStringLiteral("xoppermisos"), permiso(false));
        QVERIFY(!MarcarPredeterminado(db, Propietario::Lote, 5001, true));
        // The permission question is the last call made; after a denial no change is sent.
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xoppermisos")});
        QVERIFY(mensajes.boxes.isEmpty());
        db.responder(QStringLiteral("xoppermisos"), permiso(true));
        // Clearing the tick goes through the same guard and the same procedure as setting it.
        QVERIFY(MarcarPredeterminado(db, Propietario::Lote, 5001, false));
        QCOMPARE(db.llamadas().last(), QStringLiteral("xopsetdocumentos_08"));
    }

    // Each document's colour is by the server's moment, not the workstation's.
    void theListIsColouredByTheServersMoment()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetdocumentos_01"),
                     filas({{QStringLiteral("IdDocumento"), db::tipo::int4},
                            {QStringLiteral("NombreArchivo"), db::tipo::texto},
                            {QStringLiteral("oLink"), db::tipo::texto},
                            {QStringLiteral("Predeterminado"), db::tipo::int4},
                            {QStringLiteral("TipoDocumento"), db::tipo::texto},
                            {QStringLiteral("Proveedor"), db::tipo::texto},
                            {QStringLiteral("TipoArticulo"), db::tipo::texto},
                            {QStringLiteral("Descripcion"), db::tipo::texto},
                            {QStringLiteral("IdUSuario"), db::tipo::texto},
                            {QStringLiteral("Fecha"), db::tipo::timestamp},
                            {QStringLiteral("Vence"), db::tipo::fecha},
                            {QStringLiteral("Notas"), db::tipo::texto}},
                           {{QStringLiteral("1"), QStringLiteral("1.pdf"), {}, QStringLiteral("1"), {}, {}, {}, {}, {}, {}, QStringLiteral("2031-01-10")},
                            {QStringLiteral("2"), QStringLiteral("2.pdf"), {}, QStringLiteral("0"), {}, {}, {}, {}, {}, {}, QStringLiteral("2031-03-01")},
                            {QStringLiteral("3"), QStringLiteral("3.pdf"), {}, QStringLiteral("0"), {}, {}, {}, {}, {}, {}, std::nullopt}}));
        // The reply is matched by the full text of the query, so a change to that query in the
        // code needs the same change here.
        db.responder(QStringLiteral("SELECT localtimestamp AS \"FECHA\""),
                     filas({{QStringLiteral("FECHA"), db::tipo::timestamp}}, {{QStringLiteral("2031-01-10 08:00:00")}}));
        const auto docs = Listar(db, Propietario::Lote, QStringLiteral("2"), QStringLiteral("docs.example"));
        QVERIFY(docs);
        QCOMPARE(docs->size(), size_t(3));
        // Against 10 January 2031, the first document expires that same day and is already
        // expired, the second is 50 days off and so inside the 90-day warning, and the third has
        // no expiry.
        QCOMPARE(int((*docs)[0].estado), int(Vencimiento::Vencido));
        QCOMPARE(int((*docs)[1].estado), int(Vencimiento::Proximo));
        QCOMPARE(int((*docs)[2].estado), int(Vencimiento::Ninguno));
        QVERIFY((*docs)[0].predeterminado && !(*docs)[1].predeterminado);
        // The reply's oLink is empty, so the address is built from the host, the batch key and the
        // file name.
        QCOMPARE((*docs)[1].direccion, QStringLiteral("http://docs.example/certis/2/2.pdf"));
        QCOMPARE((*docs)[0].vence, QStringLiteral("10-Jan-2031"));
    }
};

// No GUI application is created, so the logic tested here must not build widgets; its messages go
// to the recorder.
QTEST_GUILESS_MAIN(tst_frmCat_LotesDocumentosLogica)
#include "tst_frmCat_LotesDocumentosLogica.moc"
