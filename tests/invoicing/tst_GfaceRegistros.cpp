// What the database keeps of a GFACE registration answer (xopSetFacturas '01' for an invoice, '03' for a
// note) and what it answers about a re-invoicing's credit note for the certifier ('16') and its print ('17').
#include "base/globales.h"
#include "db/respuesta.h"
#include "fixturasfacturacion.h"
#include "invoicing/frmmov_refacturaciones_logica.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

namespace {

QString q(const QString& s)
{
    return testsupport::sql(s);
}

// The order is a contract: guardar() pairs the first "|" piece with the first name, the second
// with the second, and so on. Moving a name here changes the meaning of every answer string in the
// tests, where for example "true|OK|55" means Resultado, Descripcion and IdSat.
const QStringList kValores{QStringLiteral("Resultado"), QStringLiteral("Descripcion"), QStringLiteral("IdSat"), QStringLiteral("IdSerieSat"),
                           QStringLiteral("Cae"),       QStringLiteral("pSerie"),      QStringLiteral("pNoDocumento")};

// The store's refusal ("" when it kept the answer); `valores` "|"-separated, in the order above.
QString guardar(const QString& opcion, const QString& serie, int numero, const QString& valores)
{
    // The statement carries the session's user as Usuario, so the caller has to log in with
    // entrar() before calling; the refusals for an unassigned series depend on which user that is.
    auto st = db::Statement::opcion(QStringLiteral("xopSetFacturas"), opcion)
                  .text(QStringLiteral("Serie"), serie)
                  .integer(QStringLiteral("Numero"), numero);
    const QStringList v = valores.split(QLatin1Char('|'));
    // value(k) gives an empty text when the answer has fewer pieces than names, so a short string
    // still binds every parameter. Pieces beyond the last name are ignored.
    for (int k = 0; k < kValores.size(); ++k) st.text(kValores[k], v.value(k));
    st.text(QStringLiteral("Usuario"), Sesion::gIdUsuario);
    db::RecordSet rs;
    // A statement that could not run gets its own mark, because an empty text means the answer was
    // kept and a failure must not pass for that.
    if (!Funciones::Consultar(st, rs)) return QStringLiteral("<fallo>");
    return db::leerRespuesta(rs).texto;
}

// Joins every kept row of one document type into a single text, oldest idtabla first, so one
// comparison checks count, order and content. No rows give an empty text. concat_ws drops nulls,
// which would shift the fields after them, so a null idncr is written as "-" to hold its place.
QString registros(const QString& tipo)
{
    return q(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', serie, numero, coalesce(idncr::text, '-'), resultado, descripcion, idsat, "
                            "idseriesat, cae, pserie, pnodocumento, idusuario), ' / ' ORDER BY idtabla), '') FROM gface_registros "
                            "WHERE tipodoc = '%1'")
                 .arg(tipo));
}

// Gives one "|"-joined text per row, with just the columns asked for. No rows give an empty list,
// while a failed query gives a list with one mark, so a test that expects no rows still notices
// the failure.
QStringList filas(const QString& opcion, const QString& serie, int numero, const QStringList& columnas)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), opcion)
                                  .text(QStringLiteral("Serie"), serie)
                                  .integer(QStringLiteral("Numero"), numero),
                              rs))
        return {QStringLiteral("<fallo>")};
    QStringList r;
    for (; !rs.eof(); rs.next()) {
        QStringList v;
        for (const QString& c : columnas) v << rs.text(c);
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

}  // namespace

class tst_GfaceRegistros : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    int nota = 0;   // the number of the credit note that re-invoicing A-1 issued

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfacturacion::cargar(QStringLiteral("refacturacion/facturas.sql"));
        // These codes have to be on the NCR transaction for the later tests: NCGF is the series
        // under which option '03' looks for the note, and the resolution, company, branch and
        // generation come back in the row of option '16'.
        q(QStringLiteral("UPDATE sistema_xop.cxc_transacciones SET eresolucion = '2026-5-900', eserie = 'NCGF', eempresa = '1', "
                         "esucursal = '2', egeneracion = 'O' WHERE codigo = 'NCR'"));
        testsupport::entrar(QStringLiteral("factura1"));
        using namespace frmMov_RefacturacionesLogica;
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(SentenciaRefacturar(ItemSerie(QStringLiteral("A"), QStringLiteral("X")), 1, Sesion::gIdUsuario, true,
                                                         false, false, QString()),
                                     rs));
        // The code is checked before eNC is read, since only an accepted re-invoicing has issued a
        // note to look up.
        QCOMPARE(db::leerRespuesta(rs).codigo, qint64(0));
        // The answer identifies the note by its idncr, while the options under test take its
        // number, so the number is looked up here. An empty result converts to 0, which the next
        // check rejects; 0 is also the placeholder that refusals() swaps for this number.
        nota = q(QStringLiteral("SELECT numero FROM ventasnotacredito WHERE idncr = %1").arg(rs.field(QStringLiteral("eNC")).toInt())).toInt();
        QVERIFY(nota > 0);
    }

    void init()
    {
        messages.clear();
        // Logging in before each test matters because refusals() leaves ventas1 as the user after
        // some of its rows.
        testsupport::entrar(QStringLiteral("factura1"));
    }

    // Every answer is kept as read; the first authorization goes onto the invoice with the certifier's
    // series and number, and a later answer does not replace it.
    void invoiceAnswersAreKept()
    {
        // A rejected answer is still accepted for keeping, so the refusal text is empty; only the
        // invoice's cae stays null, which the next query shows as "-".
        QCOMPARE(guardar(QStringLiteral("01"), QStringLiteral("A"), 3, QStringLiteral("false|NIT INVALIDO|N/A|N/A|N/A|N/A|N/A")), QString());
        QCOMPARE(q(QStringLiteral("SELECT coalesce(cae, '-') FROM facturas_enc WHERE serie = 'A' AND numero = 3")), QStringLiteral("-"));
        // The series is sent with blanks around it, yet the row expected below begins "A|3", so
        // they must not prevent the match or reach the record.
        QCOMPARE(guardar(QStringLiteral("01"), QStringLiteral(" A "), 3, QStringLiteral("true|OK|55|FACE63|C4E-1|FACE63|63000003")), QString());
        QCOMPARE(guardar(QStringLiteral("01"), QStringLiteral("A"), 3, QStringLiteral("true|OK|56|FACE63|C4E-2|FACE63|63000004")), QString());
        // Two authorizations have arrived by now, with ids 55 and 56. The invoice must still show
        // 55, C4E-1 and 63000003 from the first.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', cae, idsat, idseriesat, serieface, dte) FROM facturas_enc WHERE serie = 'A' AND numero = 3")),
                 QStringLiteral("C4E-1|55|FACE63|FACE63|63000003"));
        QCOMPARE(registros(QStringLiteral("FAC")),
                 QStringLiteral("A|3|-|false|NIT INVALIDO|N/A|N/A|N/A|N/A|N/A|factura1 / A|3|-|true|OK|55|FACE63|C4E-1|FACE63|63000003|factura1 / "
                                "A|3|-|true|OK|56|FACE63|C4E-2|FACE63|63000004|factura1"));
        // refusals() expects the table to hold no record of either type, so the rows made here
        // have to go.
        q(QStringLiteral("DELETE FROM gface_registros"));
    }

    // Refusals keep nothing: an unknown document, a series the user does not have, another user named.
    void refusals_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("texto");
        QTest::newRow("unknown invoice") << "factura1" << "01" << "A" << 99 << "LA FACTURA A-99 NO EXISTE";
        QTest::newRow("invoice of a series not assigned") << "ventas1" << "01" << "A" << 3 << "NO TIENE ASIGNADA LA SERIE DE FACTURAS A";
        QTest::newRow("unknown note") << "factura1" << "03" << "NCGF" << 99999 << "LA NOTA NCGF-99999 NO EXISTE";
        // NCR is the transaction's own code, not its certifier series NCGF. The number does exist,
        // so this row shows that option '03' does not find a note by that code.
        QTest::newRow("note by our transaction code") << "factura1" << "03" << "NCR" << 0 << "LA NOTA NCR-%1 NO EXISTE";
        // The request names NCGF, but the refusal names A: the right to the note is judged by the
        // series of the invoice it cancels.
        QTest::newRow("note of a series not assigned") << "ventas1" << "03" << "NCGF" << 0 << "NO TIENE ASIGNADA LA SERIE DE FACTURAS A";
    }
    void refusals()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, opcion);
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(QString, texto);
        testsupport::entrar(usuario);
        // 0: the re-invoicing's note.
        if (numero == 0) numero = nota;
        // The text is filled in only where it has a placeholder, because arg() on a text without
        // one prints a warning.
        if (texto.contains(QLatin1String("%1"))) texto = texto.arg(nota);
        QCOMPARE(guardar(opcion, serie, numero, QStringLiteral("true|OK|1|S|C|S|1")), texto);
        // Both document types are read, so a refused answer stored under the wrong type would be
        // noticed too.
        QCOMPARE(registros(QStringLiteral("FAC")) + registros(QStringLiteral("NCDA")), QString());
    }

    // A note is named as the certifier knows it: its transaction's certifier series and its number.
    void noteAnswersAreKept()
    {
        QCOMPARE(guardar(QStringLiteral("03"), QStringLiteral("NCGF"), nota, QStringLiteral("true|OK|77|NCGF|C4E-N|NCGF|N/A")), QString());
        // The same note is found here by NCR and its number, although the answer named it NCGF.
        // The idncr then confirms that the record points to that note, in the place where an
        // invoice has "-".
        const QString idncr = q(QStringLiteral("SELECT idncr FROM ventasnotacredito WHERE cxc_transaccion = 'NCR' AND numero = %1").arg(nota));
        QCOMPARE(registros(QStringLiteral("NCDA")), QStringLiteral("NCGF|%1|%2|true|OK|77|NCGF|C4E-N|NCGF|N/A|factura1").arg(nota).arg(idncr));
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', cae, idsat, idseriesat) FROM ventasnotacredito WHERE idncr = %1").arg(idncr)),
                 QStringLiteral("C4E-N|77|NCGF"));
        q(QStringLiteral("DELETE FROM gface_registros"));
    }

    // The re-invoicing's note for the certifier and for its print: the transaction's codes, the
    // cancelled invoice's customer and amounts, one row for its one line; a note that is not of a
    // re-invoicing has no row.
    void theReinvoicingsNote()
    {
        // Options '16' and '17' take the transaction code NCR, unlike '03', which takes the
        // certifier series.
        const QStringList certificador = filas(QStringLiteral("16"), QStringLiteral("NCR"), nota,
                                               {"eResolucion", "eSerie", "Numero", "eMoneda", "tNombre", "IVA", "VALOR", "Total", "eEmpresa",
                                                "eSucursal", "SerieF", "NumeroF", "eOperacion", "eGeneracion", "DETALLE"});
        // The amounts must add up: 151.79 is 170.00 / 1.12 rounded to cents, and 18.21 is the rest
        // of the 170.00. The customer name is the one on the cancelled invoice.
        QCOMPARE(certificador, QStringList{QStringLiteral("2026-5-900|NCGF|%1|GTQ|LA ESTRELLA (NOMBRE ANTERIOR)|18.21|151.79|170.00|1|2|A|1|NCRE|O|"
                                                          "ANULACION POR REFACTURACION DE LA FACTURA A-1")
                                               .arg(nota)});
        const QStringList impresa = filas(QStringLiteral("17"), QStringLiteral("NCR"), nota,
                                          {"Numero", "Total", "Signo", "Descripcion", "Usuario", "tNit", "SerieF", "NumeroF", "Cantidad", "Valor"});
        QCOMPARE(impresa, QStringList{QStringLiteral("%1|170.00|Q|QUETZALES|factura1|111111-1|A|1|1.0000|170.00").arg(nota)});
        QCOMPARE(filas(QStringLiteral("16"), QStringLiteral("NCR"), 900, {"Numero"}), QStringList{});
        QCOMPARE(filas(QStringLiteral("17"), QStringLiteral("NCR"), 900, {"Numero"}), QStringList{});
    }
};

QTEST_MAIN(tst_GfaceRegistros)
#include "tst_GfaceRegistros.moc"
