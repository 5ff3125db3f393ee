/*
 * Builds the XML that voids a certified document and checks such a text when it is read back.
 * ConstruirAnulacion writes the elements with EscritorXml and then has espaciarAtributos adjust
 * the finished text, because the blanks around "=" are added by text replacement. RevisarAnulacion
 * works from the text alone; blanks around "=" are legal XML, so it reads the adjusted form as
 * well.
 */
#include "edocs/fel/anulacionfel.h"

#include "edocs/fel/documentofel.h"
#include "edocs/fel/escritorxml.h"

#include <QXmlStreamReader>

namespace fel {

namespace {

const QString kUbicacionEsquema = QStringLiteral("C:\\Users\\User\\Desktop\\FEL\\Esquemas\\GT_AnulacionDocumento-0.1.0.xsd");

// Prints the clock time the value holds, without conversion. An invalid date gives an empty text,
// which RevisarAnulacion reports as a missing attribute.
QString sinZona(const QDateTime& d)
{
    return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The certifier's peer writes a blank on each side of "=" in the first six attributes of the data.
QString espaciarAtributos(QString xml)
{
    const qsizetype inicio = xml.indexOf(QLatin1String("<dte:DatosGenerales "));
    if (inicio < 0)
        return xml;
    // The replacement is confined to this one start tag, so the ID attribute of dte:AnulacionDTE
    // keeps its tight form. Inside the tag, ID="DatosAnulacion" becomes ID = "DatosAnulacion", and
    // NumeroDocumentoAAnular, which is not in the list, stays as written.
    const qsizetype fin = xml.indexOf(QLatin1Char('>'), inicio);
    QString linea = xml.mid(inicio, fin - inicio);
    // A value never holds a quote (it is escaped), so ' Name="' is always the attribute itself.
    for (const char* nombre : {"FechaEmisionDocumentoAnular", "FechaHoraAnulacion", "ID", "IDReceptor", "MotivoAnulacion", "NITEmisor"})
        linea.replace(QLatin1Char(' ') + QLatin1String(nombre) + QLatin1String("=\""),
                      QLatin1Char(' ') + QLatin1String(nombre) + QLatin1String(" = \""));
    return xml.replace(inicio, fin - inicio, linea);
}

}  // namespace

QString ConstruirAnulacion(const DatosAnulacion& d)
{
    EscritorXml w;
    w.inicio(QStringLiteral("dte:GTAnulacionDocumento"));
    w.atributo(QStringLiteral("xmlns:ds"), kNsFirma);
    w.atributo(QStringLiteral("xmlns:dte"), kNsAnulacion);
    w.atributo(QStringLiteral("xmlns:n1"), kNsMuestra);
    w.atributo(QStringLiteral("xmlns:xsi"), kNsInstancia);
    w.atributo(QStringLiteral("Version"), QStringLiteral("0.1"));
    // xsi:schemaLocation takes pairs of namespace and location separated by a blank, hence the
    // joined text.
    w.atributo(QStringLiteral("xsi:schemaLocation"), kNsAnulacion + QLatin1Char(' ') + kUbicacionEsquema);
    w.inicio(QStringLiteral("dte:SAT"));
    w.inicio(QStringLiteral("dte:AnulacionDTE"));
    w.atributo(QStringLiteral("ID"), QStringLiteral("DatosCertificados"));
    w.inicio(QStringLiteral("dte:DatosGenerales"));
    w.atributo(QStringLiteral("FechaEmisionDocumentoAnular"), sinZona(d.fechaDocumento));
    w.atributo(QStringLiteral("FechaHoraAnulacion"), sinZona(d.fechaAnulacion));
    w.atributo(QStringLiteral("ID"), QStringLiteral("DatosAnulacion"));
    w.atributo(QStringLiteral("IDReceptor"), d.idReceptor);
    w.atributo(QStringLiteral("MotivoAnulacion"), QStringLiteral("ANULACION DE DOCUMENTO"));
    w.atributo(QStringLiteral("NITEmisor"), d.nitEmisor);
    w.atributo(QStringLiteral("NumeroDocumentoAAnular"), d.autorizacion);
    // The four calls close DatosGenerales, AnulacionDTE, SAT and the root, in that order.
    w.fin();
    w.fin();
    w.fin();
    w.fin();
    return espaciarAtributos(w.terminar());
}

QString RevisarAnulacion(const QString& xml)
{
    QXmlStreamReader r(xml);
    bool raiz = false, datos = false;
    QString falta;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // The first start element is the root, and a wrong one ends the check at once.
        if (!raiz) {
            if (r.name() != QLatin1String("GTAnulacionDocumento") || r.namespaceUri() != kNsAnulacion)
                return QStringLiteral("El documento de anulacion no es valido: la raiz no es dte:GTAnulacionDocumento");
            raiz = true;
        }
        if (r.name() == QLatin1String("DatosGenerales")) {
            datos = true;
            // A value of blanks counts as missing, and the first missing name is the one kept. ID
            // and MotivoAnulacion are not in the list; ConstruirAnulacion writes both as
            // constants.
            for (const char* a : {"FechaEmisionDocumentoAnular", "FechaHoraAnulacion", "IDReceptor", "NITEmisor", "NumeroDocumentoAAnular"})
                if (falta.isEmpty() && r.attributes().value(QLatin1String(a)).trimmed().isEmpty())
                    falta = QLatin1String(a);
        }
    }
    // Tested before the other findings, since a text cut short could also seem to lack its data
    // element.
    if (r.hasError())
        return QStringLiteral("El documento de anulacion no es valido: %1 (linea %2)").arg(r.errorString()).arg(r.lineNumber());
    if (!datos)
        return QStringLiteral("El documento de anulacion no es valido: falta dte:DatosGenerales");
    if (!falta.isEmpty())
        return QStringLiteral("El documento de anulacion no es valido: falta ") + falta;
    return {};
}

}  // namespace fel
