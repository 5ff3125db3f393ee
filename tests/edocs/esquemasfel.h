#pragma once
// Validation of FEL documents against the tax authority's published schemas, offline: a wrapper schema
// imports the document (or void) schema, the four complements and the local signature schema, so the
// complements held as open content are checked too. The document gets a stand-in signature first, as
// the certifier's signing service would add one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace esquemasfel {

inline QString carpetaEsquemas()
{
    return QStringLiteral(MV_FIXTURES_DIR "/fel/sat");
}

inline const char* kFirma =
    "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
    "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></ds:CanonicalizationMethod>"
    "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"></ds:SignatureMethod>"
    "<ds:Reference URI=\"#DatosEmision\"><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"></ds:DigestMethod>"
    "<ds:DigestValue>AAAA</ds:DigestValue></ds:Reference></ds:SignedInfo><ds:SignatureValue>AAAA</ds:SignatureValue></ds:Signature>\r\n";

// The document with a stand-in signature before its root's end tag.
inline QByteArray firmado(const QByteArray& documento)
{
    QByteArray d = documento;
    const qsizetype fin = d.lastIndexOf("</dte:");
    if (fin >= 0)
        d.insert(fin, kFirma);
    return d;
}

// Runs xmllint; "" when the document validates, else what xmllint said.
inline QString validar(const QByteArray& documento, const QString& esquemaPrincipal, const QString& espacioPrincipal)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint is not installed");
    QTemporaryDir dir;
    // The published patterns end in "$" (and one holds "^") as anchors; XML Schema reads both as plain
    // characters, so no NIT would pass. The copies validated against drop them; nothing else changes.
    const QDir publicados(carpetaEsquemas());
    const QDir esquemas(dir.path());
    for (const QString& archivo : publicados.entryList({QStringLiteral("*.xsd")})) {
        QFile origen(publicados.filePath(archivo));
        QFile copia(esquemas.filePath(archivo));
        if (!origen.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot copy the schemas");
        QByteArray texto = origen.readAll();
        static const QRegularExpression patron(QStringLiteral("(<xs:pattern value=\"[^\"]*\")"));
        QString t = QString::fromUtf8(texto);
        QString salida;
        qsizetype desde = 0;
        for (auto it = patron.globalMatch(t); it.hasNext();) {
            const auto m = it.next();
            salida += t.mid(desde, m.capturedStart() - desde);
            salida += m.captured(1).remove(QLatin1Char('^')).remove(QLatin1Char('$'));
            desde = m.capturedEnd();
        }
        salida += t.mid(desde);
        copia.write(salida.toUtf8());
    }
    auto importar = [&](const QString& ns, const QString& archivo) {
        return QStringLiteral("<xs:import namespace=\"%1\" schemaLocation=\"%2\"/>\n").arg(ns, QUrl::fromLocalFile(esquemas.filePath(archivo)).toString());
    };
    QString xsd = QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:pruebas:todo\">\n");
    xsd += importar(QStringLiteral("http://www.w3.org/2000/09/xmldsig#"), QStringLiteral("xmldsig-core-schema.xsd"));
    xsd += importar(espacioPrincipal, esquemaPrincipal);
    xsd += importar(QStringLiteral("http://www.sat.gob.gt/face2/ComplementoReferenciaNota/0.1.0"), QStringLiteral("GT_Complemento_Referencia_Nota-0.1.0.xsd"));
    xsd += importar(QStringLiteral("http://www.sat.gob.gt/face2/ComplementoFacturaEspecial/0.1.0"), QStringLiteral("GT_Complemento_Fac_Especial-0.1.0.xsd"));
    xsd += importar(QStringLiteral("http://www.sat.gob.gt/face2/ComplementoExportaciones/0.1.0"), QStringLiteral("GT_Complemento_Exportaciones-0.1.0.xsd"));
    xsd += importar(QStringLiteral("http://www.sat.gob.gt/dte/fel/CompCambiaria/0.1.0"), QStringLiteral("GT_Complemento_Cambiaria-0.1.0.xsd"));
    xsd += QStringLiteral("</xs:schema>\n");
    QFile e(dir.filePath(QStringLiteral("todo.xsd")));
    QFile d(dir.filePath(QStringLiteral("documento.xml")));
    if (!e.open(QIODevice::WriteOnly) || !d.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the files to validate");
    e.write(xsd.toUtf8());
    d.write(documento);
    e.close();
    d.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), e.fileName(), d.fileName()});
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    const QString salida = QString::fromLocal8Bit(p.readAll());
    return p.exitCode() == 0 ? QString() : salida.section(QLatin1Char('\n'), 1);
}

inline QString validarDocumento(const QByteArray& documento)
{
    return validar(firmado(documento), QStringLiteral("GT_Documento-0.2.0.xsd"), QStringLiteral("http://www.sat.gob.gt/dte/fel/0.2.0"));
}

// A document the simulator already signed (and may have certified), as it is.
inline QString validarFirmado(const QByteArray& documento, bool anulacion = false)
{
    return anulacion ? validar(documento, QStringLiteral("GT_AnulacionDocumento-0.1.0.xsd"), QStringLiteral("http://www.sat.gob.gt/dte/fel/0.1.0"))
                     : validar(documento, QStringLiteral("GT_Documento-0.2.0.xsd"), QStringLiteral("http://www.sat.gob.gt/dte/fel/0.2.0"));
}

inline QString validarAnulacion(const QByteArray& documento)
{
    return validar(firmado(documento), QStringLiteral("GT_AnulacionDocumento-0.1.0.xsd"), QStringLiteral("http://www.sat.gob.gt/dte/fel/0.1.0"));
}

}  // namespace esquemasfel
