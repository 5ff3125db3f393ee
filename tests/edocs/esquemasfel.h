#pragma once
// Validation of FEL documents against the tax authority's published schemas (tools/esquemas, the copy
// felsim validates against), offline. The document gets a stand-in signature first, as the certifier's
// signing service would add one.
#include <esquemasfel.h>   // tools/esquemas

#include <QByteArray>
#include <QString>

namespace esquemasfel {

inline const esquemas::EsquemasFel& esquemasCargados()
{
    static const esquemas::EsquemasFel e;
    if (!e.cargado())
        qFatal("the FEL schemas could not be read: %s", qPrintable(e.error()));
    return e;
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

// "" when the document validates, else what the validator said.
inline QString validarDocumento(const QByteArray& documento)
{
    return esquemasCargados().validarDocumento(firmado(documento)).join(QLatin1Char('\n'));
}

inline QString validarAnulacion(const QByteArray& documento)
{
    return esquemasCargados().validarAnulacion(firmado(documento)).join(QLatin1Char('\n'));
}

// A document the simulator already signed (and may have certified), as it is.
inline QString validarFirmado(const QByteArray& documento, bool anulacion = false)
{
    const auto& e = esquemasCargados();
    return (anulacion ? e.validarAnulacion(documento) : e.validarDocumento(documento)).join(QLatin1Char('\n'));
}

}  // namespace esquemasfel
