/*
 * Shows one electronic document as three editable text boxes on tabs and saves their text as three
 * files. Text passes through OcultarSecretos on its way into a box and again on its way out to
 * disk, so the masking rules at the top serve both directions. The child widgets have no layout:
 * resizeEvent places the label, tabs and button, and eventFilter places each text box when its
 * page is resized. instancia keeps a single window through a guarded pointer.
 */
#include "shell/zjson.h"

#include "base/cp1252.h"
#include "base/escriturasegura.h"
#include "ui/teclas.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace zJSONLogica {

namespace {

const QString kOculto = QStringLiteral("********");
// Words that make a name secret, and a name holding one of them in the given characters.
const QString kPalabraSecreta = QStringLiteral("password|passwd|pwd|clave|contrase(?:n|\\x{00F1})a|secret|token|apikey|api_key|llave|firma_?privada");
// Builds the name pattern from a set of allowed characters: a name with a secret word anywhere in
// it, or one that ends in "key". The result has a bare "|" at its top level, so each rule must
// wrap it in a group, as (?:%1) does below. kPalabraSecreta has to stay above the names made from
// it, because these constants are built in the order they are written.
QString nombreCon(const QString& letras)
{
    return QStringLiteral("%1*(?:%2)%1*|%1*key").arg(letras, kPalabraSecreta);
}
// Member, element, attribute and header names.
const QString kNombreSecreto = nombreCon(QStringLiteral("[^\"\\\\<>/\\s]"));
// A parameter of an address, where "=" and "&" end the name.
const QString kParametroSecreto = nombreCon(QStringLiteral("[\\w.-]"));

}  // namespace

QString OcultarSecretos(const QString& texto)
{
    // Escaped characters are taken in pairs, so \" does not end the value; an empty string is
    // masked too.
    static const QRegularExpression miembroTexto(
        QStringLiteral("(\"(?:%1)\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(kNombreSecreto),
        QRegularExpression::CaseInsensitiveOption);
    // Bare values such as a number, true or null, read up to a comma, closing bracket or space.
    // The lookahead passes over strings, which have their own rule, and over objects and arrays,
    // of which this pattern would take only the first piece.
    static const QRegularExpression miembroValor(
        QStringLiteral("(\"(?:%1)\"\\s*:\\s*)(?![\\s\"{\\[])[^,}\\]\\s]+").arg(kNombreSecreto),
        QRegularExpression::CaseInsensitiveOption);
    // The element's text, plain or as a CDATA section.
    static const QRegularExpression elemento(
        QStringLiteral("(<((?:[\\w.-]+:)?(?:%1))(?:\\s[^>]*)?>)(?:<!\\[CDATA\\[.*?\\]\\]>|[^<])*(</\\2\\s*>)").arg(kNombreSecreto),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Either kind of quote is accepted and the replacement writes double ones: clave='x' becomes
    // clave="********".
    static const QRegularExpression atributo(
        QStringLiteral("(\\s(?:[\\w.-]+:)?(?:%1)\\s*=\\s*)(?:\"[^\"]*\"|'[^']*')").arg(kNombreSecreto),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression portador(QStringLiteral("(Bearer\\s+)[A-Za-z0-9._~+/=-]+"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Basic counts only behind Authorization, since the word alone is common in ordinary text. The
    // optional quotes let the rule fit a header line as well as a JSON member.
    static const QRegularExpression basica(QStringLiteral("(Authorization\"?\\s*:\\s*\"?\\s*Basic\\s+)[A-Za-z0-9._~+/=-]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A header line named like a secret (X-Api-Key: ...).
    static const QRegularExpression cabecera(QStringLiteral("^([ \\t]*(?:%1)[ \\t]*:[ \\t]*)\\S[^\\r\\n]*").arg(kNombreSecreto),
                                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    // A secret in an address (?password=..., also written &amp;password=... inside XML).
    static const QRegularExpression consulta(QStringLiteral("([?&;](?:%1)=)[^&#\\s\"'<]*").arg(kParametroSecreto),
                                             QRegularExpression::CaseInsensitiveOption);
    QString t = texto;
    // Each rule works on the result of the one before. With {"pwd": 12, "user": "ana"} the first
    // finds no quoted secret, the second gives {"pwd": "********", "user": "ana"}, and the others
    // change nothing. The number becomes a string so that the JSON stays well formed.
    t.replace(miembroTexto, QStringLiteral("\\1\"") + kOculto + QStringLiteral("\""));
    t.replace(miembroValor, QStringLiteral("\\1\"") + kOculto + QStringLiteral("\""));
    // Group 3 is the closing tag; group 2 holds the name so that the closing tag must repeat it.
    t.replace(elemento, QStringLiteral("\\1") + kOculto + QStringLiteral("\\3"));
    t.replace(atributo, QStringLiteral("\\1\"") + kOculto + QStringLiteral("\""));
    t.replace(portador, QStringLiteral("\\1") + kOculto);
    t.replace(basica, QStringLiteral("\\1") + kOculto);
    // The header pattern allows spaces and tabs around the colon, not line breaks, so a header
    // without a value does not reach into the next line.
    t.replace(cabecera, QStringLiteral("\\1") + kOculto);
    t.replace(consulta, QStringLiteral("\\1") + kOculto);
    return t;
}

// The order of the steps matters, since stripping the dots can leave nothing: "..." ends as
// "documento". "../A:1" first becomes ".._A_1" and then "_A_1".
QString NombreArchivo(const QString& referencia)
{
    QString nombre;
    for (const QChar c : referencia.trimmed()) {
        const bool prohibido = c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
                               || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"')
                               || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|') || c.unicode() == 0x7F;
        nombre += prohibido ? QLatin1Char('_') : c;
    }
    // A leading dot would hide the file, and ".." would name the parent.
    while (nombre.startsWith(QLatin1Char('.')))
        nombre.remove(0, 1);
    // Leaves room for the endings GrabarArchivos adds, the longest being the 11 characters of
    // "-JsonE.json".
    nombre = nombre.left(200);
    return nombre.isEmpty() ? QStringLiteral("documento") : nombre;
}

int GrabarArchivos(const QString& carpeta, const QString& referencia, const QString& xml, const QString& jsonE,
                   const QString& jsonR)
{
    const QString base = QDir(carpeta).filePath(NombreArchivo(referencia));
    const std::pair<QString, QString> archivos[] = {
        {base + QStringLiteral(".xml"), xml},
        {base + QStringLiteral("-JsonE.json"), jsonE},
        {base + QStringLiteral("-JsonR.json"), jsonR},
    };
    int escritos = 0;
    for (const auto& [ruta, texto] : archivos) {
        base::EscrituraSegura archivo(ruta);
        // confirmar() is reached only after opening and writing have succeeded, and only a
        // confirmed file is counted.
        if (archivo.abrir() && archivo.escribir(Funciones::ATexto1252(texto + QStringLiteral("\r\n"))) && archivo.confirmar())
            ++escritos;
    }
    return escritos;
}

}  // namespace zJSONLogica

QPointer<zJSON> zJSON::abierta_;

zJSON* zJSON::instancia()
{
    // Closing deletes the window (WA_DeleteOnClose) and the QPointer then reads as null, so a
    // later call builds a fresh one; a plain pointer would dangle here.
    if (!abierta_)
        abierta_ = new zJSON;
    return abierta_;
}

zJSON::zJSON(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("zJSON"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FEL GT"));
    // The dialog answers a cancel with an empty path, turned here into nullopt, the one sign of
    // cancelling that cGrabar_Click tests.
    elegirCarpeta = [this]() -> std::optional<QString> {
        const QString carpeta = QFileDialog::getExistingDirectory(this, QStringLiteral("Select a directory"), QDir::homePath());
        if (carpeta.isEmpty())
            return std::nullopt;
        return carpeta;
    };
    construir();
}

void zJSON::construir()
{
    Referencia = new QLabel(this);
    Referencia->setObjectName(QStringLiteral("Referencia"));
    Referencia->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont negrita = Referencia->font();
    negrita.setBold(true);
    Referencia->setFont(negrita);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const auto pestana = [this](const QString& titulo, const QString& nombre) {
        auto* pagina = new QWidget;
        auto* caja = new QPlainTextEdit(pagina);
        caja->setObjectName(nombre);
        caja->setLineWrapMode(QPlainTextEdit::NoWrap);
        caja->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        pagina->installEventFilter(this);
        SSTab1->addTab(pagina, titulo);
        return caja;
    };
    // The order of these calls fixes the tab indexes 0, 1 and 2 that mostrarDocumento selects by.
    txtXML = pestana(QStringLiteral("XML"), QStringLiteral("txtXML"));
    jsonE = pestana(QStringLiteral("JSONEnviado"), QStringLiteral("jsonE"));
    jsonR = pestana(QStringLiteral("JSONRecibido"), QStringLiteral("jsonR"));
    // Mouse events of a text box arrive at its viewport, so the double-click filter has to sit
    // there and not on txtXML itself.
    txtXML->viewport()->installEventFilter(this);

    cGrabar = new QPushButton(QStringLiteral("Grabar Archivos"), this);
    cGrabar->setObjectName(QStringLiteral("cGrabar"));
    connect(cGrabar, &QPushButton::clicked, this, &zJSON::cGrabar_Click);

    // Comes after all the widgets exist, because resizeEvent uses the label, tabs and button
    // without checking them.
    resize(twipsAPixeles(10500), twipsAPixeles(8100));
}

// A twip is 1/1440 inch. At 96 dpi 10500 twips give 10500 * 96 / 1440 = 700 pixels; multiplying
// first keeps the integer division from losing the fraction early.
int zJSON::twipsAPixeles(int twips) const
{
    return twips * logicalDpiX() / 1440;
}

void zJSON::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isMinimized())
        return;
    // The tab control is 480 twips narrower and 1320 shorter than the window.
    const int margen = twipsAPixeles(240);
    // At 96 dpi a 700 x 540 window gives a tab control of 668 x 452 at (16, 40). qMax keeps the
    // sizes from going negative in a very small window.
    const int ancho = qMax(0, width() - twipsAPixeles(480));
    const int alto = qMax(0, height() - twipsAPixeles(1320));
    Referencia->setGeometry(margen, twipsAPixeles(120), ancho, twipsAPixeles(360));
    SSTab1->setGeometry(margen, twipsAPixeles(600), ancho, alto);
    const QSize boton = cGrabar->sizeHint();
    // The button's right edge lines up with that of the tabs, and it is centred in the strip left
    // below them.
    cGrabar->setGeometry(width() - margen - qMax(boton.width(), twipsAPixeles(1800)),
                         SSTab1->geometry().bottom() + (height() - SSTab1->geometry().bottom() - boton.height()) / 2,
                         qMax(boton.width(), twipsAPixeles(1800)), boton.height());
}

bool zJSON::eventFilter(QObject* o, QEvent* e)
{
    // The viewport of txtXML also lies inside the tabs and passes this test, but it contains no
    // QPlainTextEdit, so only the pages have a box to place. The resize event still goes on to the
    // base class.
    if (e->type() == QEvent::Resize && o->parent() && SSTab1 && SSTab1->isAncestorOf(qobject_cast<QWidget*>(o))) {
        // Each text box is 480 twips narrower and 720 shorter than the tab control, inside its page.
        auto* pagina = static_cast<QWidget*>(o);
        if (auto* caja = pagina->findChild<QPlainTextEdit*>()) {
            const int ancho = qMin(pagina->width(), qMax(0, SSTab1->width() - twipsAPixeles(480)));
            const int alto = qMin(pagina->height(), qMax(0, SSTab1->height() - twipsAPixeles(720)));
            caja->setGeometry((pagina->width() - ancho) / 2, (pagina->height() - alto) / 2, ancho, alto);
        }
    } else if (e->type() == QEvent::MouseButtonDblClick && txtXML && o == txtXML->viewport()) {
        Funciones::SeleccionarTexto(txtXML);
        // Stops the event here; the text box would otherwise go on to select the word under the
        // pointer.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void zJSON::mostrarDocumento(const QString& referencia, const QString& xml, const QString& jsonEnviado,
                             const QString& jsonRecibido, int pestana)
{
    setReferencia(referencia);
    setXml(xml);
    setJsonEnviado(jsonEnviado);
    setJsonRecibido(jsonRecibido);
    // An index out of range is moved to the nearest tab: -1 shows the XML, 5 the received JSON.
    SSTab1->setCurrentIndex(qBound(0, pestana, 2));
    show();
    raise();
}

// The label is also where cGrabar_Click reads the base of the file names from.
void zJSON::setReferencia(const QString& referencia)
{
    Referencia->setText(referencia);
}

void zJSON::setXml(const QString& xml)
{
    txtXML->setPlainText(zJSONLogica::OcultarSecretos(xml));
}

void zJSON::setJsonEnviado(const QString& json)
{
    jsonE->setPlainText(zJSONLogica::OcultarSecretos(json));
}

void zJSON::setJsonRecibido(const QString& json)
{
    jsonR->setPlainText(zJSONLogica::OcultarSecretos(json));
}

void zJSON::cGrabar_Click()
{
    // An empty function counts as a cancel, since calling it would throw.
    const std::optional<QString> carpeta = elegirCarpeta ? elegirCarpeta() : std::nullopt;
    if (!carpeta)
        return;
    // The boxes may have been edited since they were filled: mask again before anything is saved.
    zJSONLogica::GrabarArchivos(*carpeta, Referencia->text(), zJSONLogica::OcultarSecretos(txtXML->toPlainText()),
                                zJSONLogica::OcultarSecretos(jsonE->toPlainText()),
                                zJSONLogica::OcultarSecretos(jsonR->toPlainText()));
}
