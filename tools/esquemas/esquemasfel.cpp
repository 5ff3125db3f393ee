/*
 * Checks Guatemalan FEL XML against XSD files kept in a folder and returns libxml2's complaints as
 * lines of text. The constructor redirects libxml2's entity loading, builds one compiled schema
 * for documents and another for voids, and leaves the reason in error_ when a schema can't be had.
 * Each validation call parses its bytes into a tree and hands the tree to validarContra with the
 * matching schema. An empty list means valid, so a failure has to put at least one line in it. The
 * loader and the signature path are process-wide, shared by all instances.
 */
#include "esquemasfel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <functional>
#include <map>
#include <string>

namespace esquemas {

namespace {


// The complements' namespaces and their schemas.
const std::pair<const char*, const char*> kComplementos[] = {
    {"http://www.sat.gob.gt/face2/ComplementoReferenciaNota/0.1.0", "GT_Complemento_Referencia_Nota-0.1.0.xsd"},
    {"http://www.sat.gob.gt/face2/ComplementoFacturaEspecial/0.1.0", "GT_Complemento_Fac_Especial-0.1.0.xsd"},
    {"http://www.sat.gob.gt/face2/ComplementoExportaciones/0.1.0", "GT_Complemento_Exportaciones-0.1.0.xsd"},
    {"http://www.sat.gob.gt/dte/fel/CompCambiaria/0.1.0", "GT_Complemento_Cambiaria-0.1.0.xsd"},
};

// Set by the constructor and read by cargador while schemas are being parsed, so the folder of the
// latest instance built is the one that answers.
std::string gFirmaLocal;
xmlExternalEntityLoader gCargadorAnterior = nullptr;

// The signature schema from its W3C address is the local copy; any other network address is refused.
xmlParserInputPtr cargador(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    // libxml2 may pass a null address, which a std::string can't be built from.
    const std::string u = url ? url : "";
    // This test has to come before the network one: the signature schema is asked for by an http
    // address, which would otherwise be refused.
    if (u.find("xmldsig-core-schema.xsd") != std::string::npos && !gFirmaLocal.empty())
        return xmlNewInputFromFile(ctxt, gFirmaLocal.c_str());
    if (u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0 || u.rfind("ftp://", 0) == 0) return nullptr;
    // Local files, such as the imported schemas, still go through the loader that was in place
    // before.
    return gCargadorAnterior ? gCargadorAnterior(url, id, ctxt) : nullptr;
}

// Error callback for both parsing and validation; destino is the QStringList given when the
// handler was set, and it must outlive the handler.
void anotar(void* destino, xmlErrorPtr e)
{
    if (!e || !e->message) return;
    // libxml2 ends its messages with a newline, which is trimmed so that each entry stays on one
    // line.
    QString m = QString::fromUtf8(e->message).trimmed();
    if (e->line > 0) m = QStringLiteral("linea %1: %2").arg(e->line).arg(m);
    static_cast<QStringList*>(destino)->append(m);
}

// Owns the parsed tree, so every return from a validation frees it; doc is null when parsing
// failed.
struct Documento {
    xmlDocPtr doc = nullptr;
    explicit Documento(xmlDocPtr d) : doc(d) {}
    ~Documento() { if (doc) xmlFreeDoc(doc); }
};

QStringList validarContra(xmlSchemaPtr esquema, xmlDocPtr doc)
{
    QStringList errores;
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(esquema);
    xmlSchemaSetValidStructuredErrors(v, anotar, &errores);
    const int r = xmlSchemaValidateDoc(v, doc);
    xmlSchemaFreeValidCtxt(v);
    // The result is positive for an invalid document and negative for an internal error. Either
    // could come without a message, and an empty list would then read as valid.
    if (r != 0 && errores.isEmpty()) errores << QStringLiteral("el documento no cumple el esquema");
    return errores;
}

}  // namespace

struct EsquemasFel::Esquemas {
    xmlSchemaPtr documento = nullptr;
    xmlSchemaPtr anulacion = nullptr;

    ~Esquemas()
    {
        for (xmlSchemaPtr s : {documento, anulacion})
            if (s) xmlSchemaFree(s);
    }
};

EsquemasFel::EsquemasFel(const QString& carpeta) : e_(new Esquemas)
{
    const QDir dir(carpeta);
    xmlInitParser();
    // Done once per process: a second pass would save cargador as its own predecessor, and it
    // would call itself without end on local files.
    if (!gCargadorAnterior) {
        gCargadorAnterior = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(cargador);
    }
    // Must be set before any schema is parsed, because the import of the signature schema is
    // resolved during the parse.
    gFirmaLocal = QFile::encodeName(dir.filePath(QStringLiteral("xmldsig-core-schema.xsd"))).toStdString();
    auto leer = [&](const char* archivo) -> xmlSchemaPtr {
        const QString ruta = dir.filePath(QLatin1String(archivo));
        if (!QFile::exists(ruta)) {
            error_ = QStringLiteral("No existe el esquema %1").arg(ruta);
            return nullptr;
        }
        QStringList errores;
        xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(QFile::encodeName(ruta).constData());
        xmlSchemaSetParserStructuredErrors(p, anotar, &errores);
        xmlSchemaPtr s = xmlSchemaParse(p);
        xmlSchemaFreeParserCtxt(p);
        // Messages gathered during a parse that still gives a schema are dropped; only a null
        // result counts as an error.
        if (!s) error_ = QStringLiteral("No se pudo leer el esquema %1: %2").arg(ruta, errores.join(QStringLiteral("; ")));
        return s;
    };
    // The document schema holds the complements under strict wildcards, which demand a global declaration
    // of each: the document is validated against a schema that imports it together with the four
    // complements' own, so each complement is checked in place against its schema.
    {
        QString envoltura = QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:moravel:fel\">\n");
        auto importar = [&](const QString& ns, const char* archivo) {
            const QString ruta = dir.filePath(QLatin1String(archivo));
            // Keeps the first missing file as the error; the later ones don't overwrite it.
            if (!QFile::exists(ruta) && error_.isEmpty())
                error_ = QStringLiteral("No existe el esquema %1").arg(ruta);
            // The wrapper is parsed from memory and has no location of its own to resolve relative
            // paths from, so each import gets an absolute file URL, encoded: a space in the folder
            // becomes %20.
            envoltura += QStringLiteral("<xs:import namespace=\"%1\" schemaLocation=\"%2\"/>\n")
                             .arg(ns, QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toString(QUrl::FullyEncoded));
        };
        importar(QStringLiteral("http://www.sat.gob.gt/dte/fel/0.2.0"), "GT_Documento-0.2.0.xsd");
        for (const auto& [ns, archivo] : kComplementos)
            importar(QLatin1String(ns), archivo);
        envoltura += QStringLiteral("</xs:schema>\n");
        // With a file missing the parse isn't tried, documento stays null and validarDocumento
        // answers with error_.
        if (error_.isEmpty()) {
            const QByteArray texto = envoltura.toUtf8();
            QStringList errores;
            // The parser context reads straight from this buffer, so texto has to live until
            // xmlSchemaParse returns.
            xmlSchemaParserCtxtPtr p = xmlSchemaNewMemParserCtxt(texto.constData(), int(texto.size()));
            xmlSchemaSetParserStructuredErrors(p, anotar, &errores);
            e_->documento = xmlSchemaParse(p);
            xmlSchemaFreeParserCtxt(p);
            if (!e_->documento)
                error_ = QStringLiteral("No se pudo leer el esquema del documento: %1").arg(errores.join(QStringLiteral("; ")));
        }
    }
    // Needs no wrapper, and is read even when the document schema failed, so voids can still be
    // validated.
    e_->anulacion = leer("GT_AnulacionDocumento-0.1.0.xsd");
}

EsquemasFel::~EsquemasFel()
{
    delete e_;
}

QStringList EsquemasFel::validarDocumento(const QByteArray& xml) const
{
    if (!e_->documento) return {error_};
    QStringList errores;
    xmlParserCtxtPtr p = xmlNewParserCtxt();
    // Syntax errors are reported through this global handler, while validation errors go through
    // the one set on the validation context.
    xmlSetStructuredErrorFunc(&errores, anotar);
    Documento d(xmlCtxtReadMemory(p, xml.constData(), int(xml.size()), "documento.xml", nullptr, XML_PARSE_NONET));
    // Cleared as soon as parsing ends, since the handler holds the address of a local list.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(p);
    // No tree means the XML couldn't be parsed, so the schema is never reached.
    if (!d.doc) return errores.isEmpty() ? QStringList{QStringLiteral("el XML no esta bien formado")} : errores;
    return validarContra(e_->documento, d.doc);
}

// Same steps as validarDocumento, against the void schema.
QStringList EsquemasFel::validarAnulacion(const QByteArray& xml) const
{
    if (!e_->anulacion) return {error_};
    QStringList errores;
    xmlParserCtxtPtr p = xmlNewParserCtxt();
    xmlSetStructuredErrorFunc(&errores, anotar);
    Documento d(xmlCtxtReadMemory(p, xml.constData(), int(xml.size()), "anulacion.xml", nullptr, XML_PARSE_NONET));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(p);
    if (!d.doc) return errores.isEmpty() ? QStringList{QStringLiteral("el XML no esta bien formado")} : errores;
    return validarContra(e_->anulacion, d.doc);
}

}  // namespace esquemas
