/*
 * Builds electronic invoices, notes and voids from fixture rows and checks the XML that results.
 * Many checks take the same path: a fixture case, changed if need be, goes through
 * ConstruirDocumento, and the text is parsed by leer and asked for one value by consultar, so that
 * escaping is undone on the way. Exact form, line ends and encoding are checked on the text
 * itself, which is also put to RevisarDocumento or RevisarAnulacion and to the schemas. The last
 * tests cover the number functions alone, since totals are added exactly and rounded only when
 * written.
 */
#include "edocs/fel/anulacionfel.h"
#include "edocs/fel/numerosfel.h"
#include "edocs/fel/documentofel.h"
#include "edocs/esquemasfel.h"
#include "edocs/fixturasfel.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>

namespace {

// "Receptor@TipoEspecial": the attribute of the first element so named; "Adenda/Nif": the text of a
// child; "count:Impuestos": how many; "all:Frase@TipoFrase": every value, joined by ",".
QString consultar(QDomDocument doc, QString q)
{
    bool todos = false, contar = false;
    if (q.startsWith(QLatin1String("all:"))) {
        todos = true;
        q.remove(0, 4);
    } else if (q.startsWith(QLatin1String("count:"))) {
        contar = true;
        q.remove(0, 6);
    }
    const QString atributo = q.section(QLatin1Char('@'), 1);
    const QStringList camino = q.section(QLatin1Char('@'), 0, 0).split(QLatin1Char('/'));
    QStringList valores;
    int cuenta = 0;
    QList<QDomElement> nodos;
    // Walks the whole tree, taking an element before its children, so nodos is in document order
    // and all: lists the values as they are written. A std::function is needed because the lambda
    // calls itself by name.
    std::function<void(const QDomElement&)> buscar = [&](const QDomElement& e) {
        // localName is empty in a document parsed without namespaces, so the tag name is compared
        // in that case.
        if (e.localName() == camino.first() || (e.localName().isEmpty() && e.tagName() == camino.first()))
            nodos << e;
        for (QDomElement h = e.firstChildElement(); !h.isNull(); h = h.nextSiblingElement())
            buscar(h);
    };
    buscar(doc.documentElement());
    for (QDomElement e : nodos) {
        // Later names of the path are sought among direct children only, and the first match is
        // taken; Item/Descripcion therefore gives at most one value for each Item. A missing child
        // leaves e null, which ends the loop.
        for (qsizetype k = 1; k < camino.size() && !e.isNull(); ++k)
        {
            QDomElement h = e.firstChildElement();
            while (!h.isNull() && h.localName() != camino[k] && h.tagName() != camino[k])
                h = h.nextSiblingElement();
            e = h;
        }
        // An element without the rest of the path adds neither to the count nor to the values.
        if (e.isNull())
            continue;
        ++cuenta;
        // An absent attribute gives a mark of its own, so a test can tell it from an empty one and
        // from an element that is not there.
        valores << (atributo.isEmpty() ? e.text() : e.attribute(atributo, QStringLiteral("<none>")));
    }
    // Counting comes before the test for no values, so that none found is answered with 0.
    if (contar)
        return QString::number(cuenta);
    if (valores.isEmpty())
        return QStringLiteral("<missing>");
    return todos ? valores.join(QLatin1Char(',')) : valores.first();
}

// Namespaces are processed, which lets consultar compare names without the dte: prefix. A text
// that does not parse is only logged here; that does not fail the test by itself.
QDomDocument leer(const QString& xml)
{
    QDomDocument doc;
    const auto r = doc.setContent(xml, true);
    if (!r)
        qWarning("%s", qPrintable(xml));
    return doc;
}

}  // namespace

class tst_DocumentoFel : public QObject {
    Q_OBJECT

private slots:
    void everyFixtureBuildsAValidDocument_data()
    {
        QTest::addColumn<QString>("nombre");
        for (const QString& c : fixturasfel::casos())
            QTest::newRow(qPrintable(c)) << c;
    }

    // A fixture has to pass both the program's own check, RevisarDocumento, and the schema; both
    // give an empty text when they find nothing wrong.
    void everyFixtureBuildsAValidDocument()
    {
        QFETCH(QString, nombre);
        const fel::Construido r = fel::ConstruirDocumento(fixturasfel::caso(nombre));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(r.xml.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n<dte:GTDocumento ")));
        QVERIFY(r.xml.endsWith(QLatin1String("</dte:GTDocumento>\r\n")));
        // LF and CR are each as many as the CRLF pairs, so neither stands alone anywhere.
        QCOMPARE(r.xml.count(QLatin1Char('\n')), r.xml.count(QLatin1String("\r\n")));
        QCOMPARE(r.xml.count(QLatin1Char('\r')), r.xml.count(QLatin1String("\r\n")));
        // toLatin1 below cannot carry a character beyond 0xFF, so such characters must already
        // have been written as references, as the euro sign is with &#x20AC;.
        for (const QChar c : r.xml)
            QVERIFY2(c.unicode() <= 0xFF, "a character beyond ISO 8859-1 was written as is");
        QCOMPARE(fel::RevisarDocumento(r.xml), QString());
        const QByteArray bytes = r.xml.toLatin1();
        const QString falla = esquemasfel::validarDocumento(bytes);
        QVERIFY2(falla.isEmpty(), qPrintable(falla + r.xml));
    }

    // The comparison is exact, spacing and attribute order included. The file is opened without
    // QIODevice::Text and read as Latin-1, so its CRLF line ends and its characters reach the
    // comparison unchanged.
    void plainInvoiceIsWrittenInTheCertifiersForm()
    {
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/fel/factura_nit.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString esperado = QString::fromLatin1(f.readAll());
        const fel::Construido r = fel::ConstruirDocumento(fixturasfel::caso(QStringLiteral("factura_nit")));
        QCOMPARE(r.xml, esperado);
    }

    void documentFollowsTheRulesOfItsKind_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        auto fila = [](const char* n, const char* caso, const char* consulta, const char* esperado) {
            QTest::newRow(n) << QString::fromUtf8(caso) << QString::fromUtf8(consulta) << QString::fromUtf8(esperado);
        };
        fila("invoice: no Exp when not exported", "factura_nit", "DatosGenerales@Exp", "<none>");
        fila("invoice: issue time with offset", "factura_nit", "DatosGenerales@FechaHoraEmision", "2026-07-15T14:05:09-06:00");
        // An invoice writes no TipoEspecial for a special NIT, while the nota_especial rows
        // further down get EXT from one.
        fila("invoice: NitEspecial ignored", "factura_nit", "Receptor@TipoEspecial", "<none>");
        fila("invoice: amounts without trailing zeros", "factura_nit", "all:Item/PrecioUnitario", "11.2,0.1,0.2");
        fila("invoice: tax total summed exactly", "factura_nit", "TotalImpuesto@TotalMontoImpuesto", "2.43");
        fila("invoice: grand total summed exactly", "factura_nit", "GranTotal", "22.7");
        fila("invoice: issuer phrases only", "factura_nit", "all:Frase@TipoFrase", "1,1");
        fila("invoice: no complement", "factura_nit", "count:Complementos", "0");
        fila("invoice: no adenda when off", "factura_nit", "count:Adenda", "0");
        // A credit memo has no complement, so its origin document goes in the adenda; the export
        // note further down carries its own in ReferenciasNota.
        fila("credit memo: no phrases", "nota_abono", "count:Frases", "0");
        fila("credit memo: no item taxes", "nota_abono", "count:Impuestos", "0");
        fila("credit memo: no tax total", "nota_abono", "count:TotalImpuestos", "0");
        fila("credit memo: no complement", "nota_abono", "count:Complementos", "0");
        fila("credit memo: grand total", "nota_abono", "GranTotal", "150");
        fila("credit memo: origin in the adenda", "nota_abono", "Adenda/NumeroAutorizacionDocumentoOrigen", "1A2B3C4D-0001-4000-8000-00000000ABCD");
        fila("credit memo: origin date in the adenda", "nota_abono", "Adenda/FechaEmisionDocumentoOrigen", "2026-07-01");
        fila("credit memo: adjustment reason", "nota_abono", "Adenda/MotivoAjuste", "Devoluciones y Rebajas sobre ventas");
        fila("credit memo: origin series", "nota_abono", "Adenda/SerieDocumentoOrigen", "1A2B3C4D");
        fila("export bill: Exp", "cambiaria_exportacion", "DatosGenerales@Exp", "SI");
        fila("export bill: receptor EXT", "cambiaria_exportacion", "Receptor@TipoEspecial", "EXT");
        fila("export bill: unit code 2 on every item", "cambiaria_exportacion", "all:CodigoUnidadGravable", "2,2");
        // Scenarios are listed in the order of the phrases: the issuer's two, 1 and 2, then the
        // one added for the exempt export, which the next row shows to be of type 4.
        fila("export bill: export exemption phrase last", "cambiaria_exportacion", "all:Frase@CodigoEscenario", "1,2,1");
        fila("export bill: its type", "cambiaria_exportacion", "all:Frase@TipoFrase", "1,1,4");
        fila("export bill: export then exchange bill", "cambiaria_exportacion", "all:Complemento@NombreComplemento", "Exportacion,Cambiaria");
        fila("export bill: one Complementos", "cambiaria_exportacion", "count:Complementos", "1");
        fila("export bill: export description", "cambiaria_exportacion", "all:Item/Descripcion", "GREEN COFFEE 46 KG,CARDAMOM");
        // Seventy characters end just after "States ", and the space at the cut is kept, so the
        // value is not trimmed. The consignee's and the buyer's addresses are cut this way, while
        // DireccionReceptor has the whole text.
        fila("export bill: consignee address cut to 70", "cambiaria_exportacion", "DireccionConsignatarioODestinatario",
             "1200 Brickell Avenue, Suite 1950, Miami, Florida 33131, United States ");
        fila("export bill: buyer address cut to 70", "cambiaria_exportacion", "DireccionComprador",
             "1200 Brickell Avenue, Suite 1950, Miami, Florida 33131, United States ");
        fila("export bill: receptor address whole", "cambiaria_exportacion", "DireccionReceptor/Direccion",
             "1200 Brickell Avenue, Suite 1950, Miami, Florida 33131, United States of America, attention of purchasing");
        // The total keeps its six decimals and is not rounded to cents, and the single instalment
        // repeats it, so that the two agree exactly.
        fila("export bill: grand total", "cambiaria_exportacion", "GranTotal", "1904.999999");
        fila("export bill: one instalment of the whole", "cambiaria_exportacion", "all:Abono/MontoAbono", "1904.999999");
        fila("export bill: due on Vence", "cambiaria_exportacion", "Abono/FechaVencimiento", "2026-08-14");
        fila("export bill: incoterm", "cambiaria_exportacion", "INCOTERM", "FOB");
        // The fixture's phrases have two, three, four and five parts. The shorter two have no
        // resolution attributes at all, rather than empty ones, which is what the absent-attribute
        // mark shows in the next rows.
        fila("phrases: 2, 3, 4 and 5 parts scenario", "frases", "all:Frase@CodigoEscenario", "1,2,4,4");
        fila("phrases: resolution only from 4 parts", "frases", "all:Frase@NumeroResolucion", "<none>,<none>,R-2020-123,R-2021-9");
        fila("phrases: resolution date", "frases", "all:Frase@FechaResolucion", "<none>,<none>,2020-05-01,2021-01-02");
        fila("receptor CUI", "frases", "Receptor@TipoEspecial", "CUI");
        fila("receptor EXT", "caracteres", "Receptor@TipoEspecial", "EXT");
        // The item's code and a bar come before its description in one text. What follows them
        // holds a quote, markup signs and characters beyond Latin-1, and comes back unchanged.
        fila("adenda: item code prefixes the description", "caracteres", "Item/Descripcion", "A00001|Llave 1/2\" ]]> <x> & Ω 日本");
        fila("adenda: invoice fields in order", "caracteres", "count:Adenda/Nif", "1");
        fila("special: receptor CUI", "especial", "Receptor@TipoEspecial", "CUI");
        fila("special: receptor identity", "especial", "Receptor@IDReceptor", "2456789010101");
        fila("special: no phrases", "especial", "count:Frases", "0");
        fila("special: the first row is an item", "especial", "all:Item/Descripcion", "MAIZ BLANCO QQ");
        fila("special: retentions", "especial", "RetencionesFacturaEspecial/RetencionISR", "5");
        fila("special: total less retentions", "especial", "TotalMenosRetenciones", "95");
        fila("special: supplier in the adenda", "especial", "Adenda/CodigoProveedor", "P0001");
        // Each row is a line, the first too: the retention and the net come from every line.
        fila("special: VAT withheld is the document's", "especial_lineas", "RetencionesFacturaEspecial/RetencionIVA", "18");
        fila("special: net of two lines", "especial_lineas", "TotalMenosRetenciones", "142.5");
        fila("special: unit price of the first line", "especial_lineas", "all:Item/PrecioUnitario", "11.2,11.2");
        fila("note: notes complement", "nota_exportacion", "all:Complemento@NombreComplemento", "Notas");
        fila("note: export phrase", "nota_exportacion", "all:Frase@CodigoEscenario", "1,1");
        fila("note: export receptor", "nota_exportacion", "Receptor@TipoEspecial", "EXT");
        fila("note: origin authorization", "nota_exportacion", "ReferenciasNota@NumeroAutorizacionDocumentoOrigen",
             "1A2B3C4D-0001-4000-8000-00000000ABCD");
        fila("note: origin date", "nota_exportacion", "ReferenciasNota@FechaEmisionDocumentoOrigen", "2026-07-01");
        fila("note: special NIT is EXT", "nota_especial", "Receptor@TipoEspecial", "EXT");
        fila("note: special NIT adds no phrase", "nota_especial", "all:Frase@TipoFrase", "1");
        fila("exempt invoice: scenario from FelE", "factura_exenta", "all:Frase@CodigoEscenario", "1,3");
        fila("exempt invoice: exemption phrase type", "factura_exenta", "all:Frase@TipoFrase", "1,4");
        // Export and exemption are separate matters: a taxed export has the export complement and
        // unit code 1, but no phrase of type 4, where the exempt export bill above has that phrase
        // and code 2.
        fila("taxed export: no extra phrase", "exportacion_gravada", "all:Frase@TipoFrase", "1");
        fila("taxed export: export complement", "exportacion_gravada", "all:Complemento@NombreComplemento", "Exportacion");
        fila("taxed export: unit code 1", "exportacion_gravada", "CodigoUnidadGravable", "1");
    }

    void documentFollowsTheRulesOfItsKind()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        const fel::Construido r = fel::ConstruirDocumento(fixturasfel::caso(nombre));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(consultar(leer(r.xml), consulta), esperado);
    }

    void textsSurviveEscapingExactly()
    {
        const fel::DatosDocumento d = fixturasfel::caso(QStringLiteral("caracteres"));
        const fel::Construido r = fel::ConstruirDocumento(d);
        QVERIFY2(r.ok(), qPrintable(r.error));
        const QDomDocument doc = leer(r.xml);
        QCOMPARE(consultar(doc, QStringLiteral("Receptor@NombreReceptor")), QStringLiteral("ACME & \"HIJOS\" <S.A.>"));
        // Line breaks come back as a parser reads any line break: one LF.
        QCOMPARE(consultar(doc, QStringLiteral("DireccionReceptor/Direccion")), QString::fromUtf8("Calle ]]> del Ñandú\nlocal 5 € 5"));
        QCOMPARE(consultar(doc, QStringLiteral("Adenda/Observaciones")), QStringLiteral("Entregar <antes> de las 10 ]]> sin falta"));
        QCOMPARE(consultar(doc, QStringLiteral("Adenda/Vendedor")), QStringLiteral("ANA & CIA"));
        QVERIFY(r.xml.contains(QLatin1String("&#x20AC;")));
        QVERIFY(r.xml.contains(QLatin1String("&#x65E5;&#x672C;")));
        // The address has a euro sign before its last 5; had it been forced into Latin-1, a
        // question mark would stand there.
        QVERIFY(!r.xml.contains(QLatin1Char('?') + QLatin1String(" 5")));
        QVERIFY(!r.xml.contains(QLatin1String("ACME & ")));
    }

    // XML 1.0 has no way to write these characters, not even as references, so they are taken out
    // with nothing in their place. In the literal the blank after each escape also ends it, since
    // \x takes as many hex digits as follow.
    void controlCharactersAreDropped()
    {
        fel::DatosDocumento d = fixturasfel::caso(QStringLiteral("factura_nit"));
        d.encabezado.poner(QStringLiteral("tNombre"), QStringLiteral("SOL\x01 Y\x1f LUNA"));
        const fel::Construido r = fel::ConstruirDocumento(d);
        QCOMPARE(consultar(leer(r.xml), QStringLiteral("Receptor@NombreReceptor")), QStringLiteral("SOL Y LUNA"));
    }

    // The export bill does not need the kind, as its receptor is EXT, so a Null passes there and
    // is refused in an invoice. Null and empty give the same message, and nit in small letters is
    // accepted.
    void unknownReceptorKindIsRefused_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<std::optional<QString>>("tipo");
        QTest::addColumn<QString>("error");
        QTest::newRow("DPI") << "factura_nit" << std::optional<QString>(QStringLiteral("DPI")) << "Tipo de documento del receptor no valido: DPI";
        QTest::newRow("empty") << "factura_nit" << std::optional<QString>(QString()) << "Tipo de documento del receptor no valido: ";
        QTest::newRow("null") << "factura_nit" << std::optional<QString>() << "Tipo de documento del receptor no valido: ";
        QTest::newRow("lower case") << "nota_especial" << std::optional<QString>(QStringLiteral("nit")) << "";
        QTest::newRow("export needs none") << "cambiaria_exportacion" << std::optional<QString>() << "";
    }

    void unknownReceptorKindIsRefused()
    {
        QFETCH(QString, clase);
        QFETCH(std::optional<QString>, tipo);
        QFETCH(QString, error);
        fel::DatosDocumento d = fixturasfel::caso(clase);
        d.encabezado.poner(QStringLiteral("FEIdTipoDocumento"), tipo);
        const fel::Construido r = fel::ConstruirDocumento(d);
        QCOMPARE(r.error, error);
        // Either an error or a text comes back: a refused document leaves no partial XML behind.
        QCOMPARE(r.xml.isEmpty(), !error.isEmpty());
    }

    // A phrase of a single part stops the whole document rather than being skipped; two parts are
    // the fewest that the frases fixture shows accepted.
    void shortPhraseRowIsRefused()
    {
        fel::DatosDocumento d = fixturasfel::caso(QStringLiteral("factura_nit"));
        d.frases << QStringLiteral("1");
        QCOMPARE(fel::ConstruirDocumento(d).error, QStringLiteral("Frase del emisor no valida: 1"));
    }

    // The damaged texts are made from a document that builds well. Should a replacement find
    // nothing, for example after a change of spacing in the builder, the text stays good,
    // RevisarDocumento reports nothing and the row fails.
    void brokenDocumentIsCaught_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        const QString bueno = fel::ConstruirDocumento(fixturasfel::caso(QStringLiteral("factura_nit"))).xml;
        QTest::newRow("cut") << bueno.left(bueno.size() / 2) << "no es valido";
        // The dot has to match line breaks, and the greedy pattern runs from the first Item to the
        // last closing tag, so all items go in one replacement.
        QTest::newRow("no items") << QString(bueno).replace(QRegularExpression(QStringLiteral("<dte:Item .*</dte:Item>\r\n"),
                                                                                 QRegularExpression::DotMatchesEverythingOption),
                                                              QString())
                                  << "no tiene items";
        QTest::newRow("no receptor id") << QString(bueno).replace(QLatin1String("IDReceptor=\"7654321K\""), QLatin1String("IDReceptor=\"\""))
                                        << "Receptor@IDReceptor";
        QTest::newRow("other root") << QStringLiteral("<a/>") << "la raiz";
        // Opening and closing tags are both renamed, so the text still parses and the missing
        // GranTotal is what has to be noticed.
        QTest::newRow("no totals") << QString(bueno).replace(QLatin1String("dte:GranTotal"), QLatin1String("dte:Gran")) << "GranTotal";
    }

    void brokenDocumentIsCaught()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        const QString r = fel::RevisarDocumento(xml);
        QVERIFY2(r.contains(error), qPrintable(r));
    }

    // The whole text is compared, blanks included: the attributes of DatosGenerales have blanks
    // round the equals sign, except NumeroDocumentoAAnular. The times have no offset, unlike an
    // invoice's, and 09:05:07 shows that single digits are padded.
    void voidDocumentIsWrittenInThePeersForm()
    {
        fel::DatosAnulacion d;
        d.fechaDocumento = QDateTime(QDate(2026, 7, 15), QTime(9, 5, 7));
        d.fechaAnulacion = QDateTime(QDate(2026, 7, 16), QTime(17, 0, 0));
        d.idReceptor = QStringLiteral("7654321K");
        d.nitEmisor = QStringLiteral("12345678");
        d.autorizacion = QStringLiteral("1A2B3C4D-0001-4000-8000-00000000ABCD");
        const QString xml = fel::ConstruirAnulacion(d);
        const QString esperado = QStringLiteral(
            "<dte:GTAnulacionDocumento xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" xmlns:dte=\"http://www.sat.gob.gt/dte/fel/0.1.0\" "
            "xmlns:n1=\"http://www.sat.gob.gt/samplexml/other-namespace\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "Version=\"0.1\" xsi:schemaLocation=\"http://www.sat.gob.gt/dte/fel/0.1.0 "
            "C:\\Users\\User\\Desktop\\FEL\\Esquemas\\GT_AnulacionDocumento-0.1.0.xsd\">\r\n"
            "  <dte:SAT>\r\n"
            "    <dte:AnulacionDTE ID=\"DatosCertificados\">\r\n"
            "      <dte:DatosGenerales FechaEmisionDocumentoAnular = \"2026-07-15T09:05:07\" FechaHoraAnulacion = \"2026-07-16T17:00:00\" "
            "ID = \"DatosAnulacion\" IDReceptor = \"7654321K\" MotivoAnulacion = \"ANULACION DE DOCUMENTO\" NITEmisor = \"12345678\" "
            "NumeroDocumentoAAnular=\"1A2B3C4D-0001-4000-8000-00000000ABCD\"></dte:DatosGenerales>\r\n"
            "    </dte:AnulacionDTE>\r\n"
            "  </dte:SAT>\r\n"
            "</dte:GTAnulacionDocumento>\r\n");
        QCOMPARE(xml, esperado);
        QCOMPARE(fel::RevisarAnulacion(xml), QString());
        const QString falla = esquemasfel::validarAnulacion(xml.toLatin1());
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // The receptor's value looks like another attribute. Blanks put round equals signs by a
    // replacement over the finished text could change it too, so it must come back as it went in,
    // and the real ID must still be DatosAnulacion.
    void voidSpacingLeavesValuesAlone()
    {
        fel::DatosAnulacion d;
        d.fechaDocumento = d.fechaAnulacion = QDateTime(QDate(2026, 7, 15), QTime(9, 5, 7));
        d.idReceptor = QStringLiteral(" ID=\"x\" & <y>");
        d.nitEmisor = QStringLiteral("12345678");
        d.autorizacion = QStringLiteral("X");
        const QDomDocument doc = leer(fel::ConstruirAnulacion(d));
        QCOMPARE(consultar(doc, QStringLiteral("DatosGenerales@IDReceptor")), QStringLiteral(" ID=\"x\" & <y>"));
        QCOMPARE(consultar(doc, QStringLiteral("DatosGenerales@ID")), QStringLiteral("DatosAnulacion"));
    }

    // Sums are exact and only the written text is rounded, to fifteen significant digits. Added as
    // doubles, 0.1 and 0.2 would give 0.30000000000000004.
    void totalsAreSummedAndWrittenExactly_data()
    {
        QTest::addColumn<QStringList>("sumandos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("tenths") << QStringList{QStringLiteral("0.1"), QStringLiteral("0.2")} << "0.3";
        QTest::newRow("trailing zeros") << QStringList{QStringLiteral("1.50"), QStringLiteral("2.500000")} << "4";
        QTest::newRow("many cents") << QStringList(1000, QStringLiteral("0.01")) << "10";
        QTest::newRow("negative") << QStringList{QStringLiteral("-1.25"), QStringLiteral("0.25")} << "-1";
        QTest::newRow("zero") << QStringList{QStringLiteral("0.00"), QStringLiteral("-0")} << "0";
        QTest::newRow("small") << QStringList{QStringLiteral("0.000001")} << "0.000001";
        // The exact sum is 123456789012.3460: twelve digits before the point leave three after it.
        QTest::newRow("rounded to 15 digits") << QStringList{QStringLiteral("123456789012.3456"), QStringLiteral("0.0004")} << "123456789012.346";
        // The limit of fifteen touches decimals only; this integer has seventeen digits and none
        // is lost.
        QTest::newRow("large integer kept") << QStringList{QStringLiteral("12345678901234567")} << "12345678901234567";
        QTest::newRow("half away from zero") << QStringList{QStringLiteral("-0.12345678901234567")} << "-0.123456789012346";
        // Counting starts at the 1: there are sixteen digits, and the last 6 is dropped and raises
        // the 5 before it, which gives 346 at the end.
        QTest::newRow("leading zeros are not significant") << QStringList{QStringLiteral("0.0001234567890123456")} << "0.000123456789012346";
        QTest::newRow("not a number counts nothing") << QStringList{QStringLiteral("abc"), QStringLiteral("2")} << "2";
    }

    void totalsAreSummedAndWrittenExactly()
    {
        QFETCH(QStringList, sumandos);
        QFETCH(QString, esperado);
        base::Decimal s;
        for (const QString& v : sumandos)
            s += fel::Sumando(v);
        QCOMPARE(fel::TextoSignificativo(s), esperado);
    }

    // Zeros go only after a decimal point, so 100 keeps its own. A text that is not a number is
    // given back unchanged, where Sumando counts it as nothing.
    void databaseNumbersLoseTheirTrailingZerosOnly_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("escrito");
        QTest::newRow("quantity") << "8.0000" << "8";
        QTest::newRow("price") << "11.200000" << "11.2";
        QTest::newRow("integer") << "100" << "100";
        QTest::newRow("zero") << "0.00" << "0";
        QTest::newRow("not a number") << "N/D" << "N/D";
    }

    void databaseNumbersLoseTheirTrailingZerosOnly()
    {
        QFETCH(QString, valor);
        QFETCH(QString, escrito);
        QCOMPARE(fel::TextoNumero(valor), escrito);
    }
};

// This main creates no GUI application, so the code tested here must not need a window or a
// message box.
QTEST_GUILESS_MAIN(tst_DocumentoFel)
#include "tst_documentofel.moc"
