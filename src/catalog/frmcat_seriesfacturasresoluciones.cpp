/*
 * Shows the resolutions of one invoice series in a list window and edits a single one in a second
 * window. The list passes itself, the series, the type and perhaps an id to the editor; after a
 * successful save the editor has the list fill itself again and then closes. Both windows put off
 * their first query until they are first shown. Series and type are kept as the texts of two
 * labels in each window and read back from there for the statements, so those labels are state as
 * well as display.
 */
#include "catalog/frmcat_seriesfacturasresoluciones.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "ui/cajafecha.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_SeriesFacturasResolucionesLogica;

namespace {

// A null date gives an empty cell.
QString fechaCorta(const db::Field& f)
{
    return f.isNull() ? QString() : f.toDate().toString(QStringLiteral("dd-MM-yyyy"));
}

}  // namespace

// The series arrives as the window's tag and the type among its named values, with "F" taken when
// no type is given.
frmCat_SeriesFacturasResolucionesCon::frmCat_SeriesFacturasResolucionesCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_SeriesFacturasResolucionesCon"));
    setWindowTitle(Titulo(a.tag));
    // Closing destroys the window, so no plain pointer to it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);

    // The first text of each button is the key that Accion compares, so a key changed here must
    // change there too.
    auto* toolbar = catalog::BarraAcciones(this,
                                           {{{"N", "Agregar", "Agregar Resolucion"}},
                                            {{"M", "Modificar", "Modificar Resolucion"}},
                                            {{"E", "Eliminar", "Eliminar Resolucion"}},
                                            {{"S", "Salir", "Regresar a Series"}}},
                                           [this](const QString& c) { Accion(c); });
    serie_ = ui::control<QLabel>(this, "Serie", a.tag);
    tipo_ = ui::control<QLabel>(this, "Tipo", a.valores.value(QStringLiteral("Tipo"), QStringLiteral("F")).toString());
    QFont negrita = serie_->font();
    negrita.setBold(true);
    serie_->setFont(negrita);
    // The id must stay in the first column, because idActual reads it from column 0. The order of
    // these headers is also the order in which Llenar writes its cells.
    vsData_ = catalog::GrillaLista(this, QStringLiteral("vsData"),
                                   {QStringLiteral("idResolucion"), QStringLiteral("Inicial"), QStringLiteral("Final"),
                                    QStringLiteral("Fecha Inicial"), QStringLiteral("Fecha Final"), QStringLiteral("Estado")});

    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(new QLabel(QStringLiteral("Serie:"), this));
    cabeza->addWidget(serie_);
    cabeza->addSpacing(16);
    cabeza->addWidget(new QLabel(QStringLiteral("Tipo:"), this));
    cabeza->addWidget(tipo_);
    cabeza->addStretch();
    QVBoxLayout* cuerpo = catalog::CuerpoLista(this, toolbar);
    cuerpo->addLayout(cabeza);
    cuerpo->addWidget(vsData_, 1);
    resize(560, 340);
    // A double click goes the same way as the "M" button, so both open the editor through the same
    // check for a chosen row.
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Accion(QStringLiteral("M")); });
}

void frmCat_SeriesFacturasResolucionesCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A window gets a show event each time it is shown again, not just the first time; the flag
    // keeps the list from being queried again on each of them.
    if (abierta_) return;
    abierta_ = true;
    Llenar();
}

// Also called by the editor after a save, so it rebuilds the whole grid from the server and does
// not patch single rows.
void frmCat_SeriesFacturasResolucionesCon::Llenar()
{
    setWindowTitle(Titulo(serie_->text()));
    // The rows are cleared before the query, so a failed read leaves an empty grid and not rows
    // that may be out of date.
    vsData_->setRowCount(0);
    db::RecordSet rs;
    const auto s = db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("15"))
                       .text(QStringLiteral("Serie"), serie_->text())
                       .text(QStringLiteral("Tipo"), tipo_->text());
    if (!Funciones::Consultar(s, rs)) return;
    for (; !rs.eof(); rs.next()) {
        // The row count before the insert is the index of the new row: with three rows present, r
        // is 3 and the new row becomes the fourth. setItem then hands each item over to the grid,
        // which deletes it.
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        const QStringList celdas{rs.text(QStringLiteral("IdResolucionHN")), rs.text(QStringLiteral("Inicial")),
                                 rs.text(QStringLiteral("Final")), fechaCorta(rs.field(QStringLiteral("FechaInicial"))),
                                 fechaCorta(rs.field(QStringLiteral("FechaFinal"))), rs.text(QStringLiteral("Estado"))};
        for (int c = 0; c < celdas.size(); ++c) vsData_->setItem(r, c, new QTableWidgetItem(celdas[c]));
    }
    // Choosing the first row gives the edit and delete buttons a target straight away. It also
    // means that each refill, such as the one after a save, moves the choice back to the top.
    if (vsData_->rowCount() > 0) vsData_->setCurrentCell(0, 0);
    vsData_->resizeColumnsToContents();
}

// Gives no id when no row is chosen or the row has no item in column 0, so callers must test the
// result before acting on it.
std::optional<qint64> frmCat_SeriesFacturasResolucionesCon::idActual() const
{
    const int r = ui::filaElegida(vsData_);
    if (r < 0 || !vsData_->item(r, 0)) return std::nullopt;
    return vsData_->item(r, 0)->text().toLongLong();
}

void frmCat_SeriesFacturasResolucionesCon::abrirEditor(std::optional<qint64> id)
{
    // The id decides both flag and tag: 42 gives `nuevo` false and tag "42", while no id gives
    // `nuevo` true and an empty tag. The editor reads the two back in its constructor.
    shell::ArgumentosVentana a{this, !id, id ? QString::number(*id) : QString(),
                               {{QStringLiteral("Serie"), serie_->text()}, {QStringLiteral("Tipo"), tipo_->text()}}};
    // The editor is created by its name, and nothing is opened when no window comes back.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SeriesFacturasResolucionesData"), a)) ui::abrirHija(this, w);
}

void frmCat_SeriesFacturasResolucionesCon::Accion(const QString& clave)
{
    if (clave == QLatin1String("N")) {
        abrirEditor(std::nullopt);
    } else if (clave == QLatin1String("M")) {
        // With no row chosen the button does nothing, without a message.
        if (const auto id = idActual()) abrirEditor(id);
    } else if (clave == QLatin1String("E")) {
        const auto id = idActual();
        if (!id) return;
        if (!Funciones::Preguntar(QStringLiteral("Desea eliminar la resolucion ") + QString::number(*id), QStringLiteral("Eliminar?")))
            return;
        // The list is read again only when the delete went through; after a failure it stays as it
        // was.
        if (Funciones::Grabar(SentenciaEliminar(*id, serie_->text(), Sesion::gIdUsuario))) Llenar();
    } else if (clave == QLatin1String("S")) {
        close();
    }
}

frmCat_SeriesFacturasResolucionesData::frmCat_SeriesFacturasResolucionesData(const shell::ArgumentosVentana& a)
    : origen_(a.origen)
{
    setObjectName(QStringLiteral("frmCat_SeriesFacturasResolucionesData"));
    setAttribute(Qt::WA_DeleteOnClose);
    // id_ stays unset for a new resolution and also when the tag is empty. From then on it alone
    // tells the two cases apart: showEvent loads only when it is set, and the save statement
    // receives it as it is.
    if (!a.nuevo && !a.tag.isEmpty()) id_ = a.tag.toLongLong();
    const QString serie = a.valores.value(QStringLiteral("Serie")).toString();
    setWindowTitle(Titulo(serie));

    serie_ = ui::control<QLabel>(this, "Serie", serie);
    tipo_ = ui::control<QLabel>(this, "Tipo", a.valores.value(QStringLiteral("Tipo"), QStringLiteral("F")).toString());
    // Nine digits at most, so the largest entry, 999999999, still fits a signed 32-bit integer.
    auto digitos = [this](const char* nombre) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(9);
        ui::FiltrarSoloDigitos(c);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    // The names given to these boxes matter beyond the layout: Grabar looks up the control named
    // in a refusal by its object name to give it the focus.
    auto texto = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    establecimiento_ = texto("Establecimiento", 3);
    pEmision_ = texto("PEmision", 3);
    codigoDoc_ = texto("CodigoDoc", 2);
    inicial_ = digitos("Inicial");
    final_ = digitos("Final");
    fechaInicial_ = ui::control<ui::CajaFecha>(this, "fechaInicial");
    fechaFinal_ = ui::control<ui::CajaFecha>(this, "fechaFinal");
    alarma1_ = digitos("Alarma1");
    alarma2_ = digitos("Alarma2");
    cai_ = texto("CAI", 60);
    // Radio buttons with the same parent exclude each other in Qt, so checking one clears the
    // other and valores() needs to read only this one.
    activa_ = ui::control<QRadioButton>(this, "opActiva", QStringLiteral("Activa"));
    inactiva_ = ui::control<QRadioButton>(this, "opInactiva", QStringLiteral("Inactiva"));
    auditoria_ = new catalog::PanelAuditoria(this);
    grabar_ = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    // An auto-default button in a dialog answers the Enter key, which here should move from box to
    // box.
    grabar_->setAutoDefault(false);
    salir->setAutoDefault(false);

    auto* g = new QGridLayout;
    // Puts the caption in column c and its entry in c + 1, so 0 and 2 give two pairs side by side.
    // The stretch set below on columns 1 and 3 widens the entries and leaves the captions alone.
    auto fila = [this, g](int r, int c, const QString& caption, QWidget* w) {
        g->addWidget(new QLabel(caption, this), r, c);
        g->addWidget(w, r, c + 1);
    };
    fila(0, 0, QStringLiteral("Serie:"), serie_);
    fila(0, 2, QStringLiteral("Tipo:"), tipo_);
    fila(1, 0, QStringLiteral("No. Establecimiento:"), establecimiento_);
    fila(2, 0, QStringLiteral("Punto de Emision:"), pEmision_);
    fila(3, 0, QStringLiteral("Código de Documento:"), codigoDoc_);
    fila(1, 2, QStringLiteral("Correlativo Inicial:"), inicial_);
    fila(2, 2, QStringLiteral("Correlativo Final:"), final_);
    fila(3, 2, QStringLiteral("Fecha de Recepción:"), fechaInicial_);
    fila(4, 2, QStringLiteral("Fecha Límite Emisión:"), fechaFinal_);
    fila(4, 0, QStringLiteral("Alarma de Correlativo:"), alarma1_);
    fila(5, 0, QStringLiteral("Alarma Dias Faltantes:"), alarma2_);
    g->addWidget(new QLabel(QStringLiteral("CAI:"), this), 6, 0);
    // Spans columns 1 to 3, giving the longest text the full width beside its caption.
    g->addWidget(cai_, 6, 1, 1, 3);
    auto* estado = new QHBoxLayout;
    estado->addWidget(activa_);
    estado->addWidget(inactiva_);
    estado->addStretch();
    g->addWidget(new QLabel(QStringLiteral("Estado:"), this), 7, 0);
    g->addLayout(estado, 7, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(auditoria_, 1);
    auto* botones = new QVBoxLayout;
    botones->addStretch();
    botones->addWidget(grabar_);
    botones->addWidget(salir);
    pie->addLayout(botones);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addLayout(pie);
    resize(600, 340);

    ui::EnterAvanza(this);
    connect(grabar_, &QPushButton::clicked, this, &frmCat_SeriesFacturasResolucionesData::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_SeriesFacturasResolucionesData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (abierta_) return;
    abierta_ = true;
    // A new resolution starts as active; without this neither radio button would be checked and
    // valores() would report it as inactive.
    if (id_)
        cargar();
    else
        activa_->setChecked(true);
}

// Needs id_ to be set, since it is dereferenced without a test; showEvent calls it only in that
// case.
void frmCat_SeriesFacturasResolucionesData::cargar()
{
    db::RecordSet rs;
    const auto s = db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("09"))
                       .integer(QStringLiteral("IdResolucionHN"), *id_);
    if (!Funciones::Consultar(s, rs)) return;
    // With no such record the window stays open but saving is switched off, so its blank boxes
    // cannot be sent under this id.
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("La resolucion ") + QString::number(*id_) + QStringLiteral(" no existe"));
        grabar_->setEnabled(false);
        return;
    }
    inicial_->setText(rs.text(QStringLiteral("Inicial")));
    final_->setText(rs.text(QStringLiteral("Final")));
    fechaInicial_->setFecha(rs.field(QStringLiteral("FechaInicial")).toDate());
    fechaFinal_->setFecha(rs.field(QStringLiteral("FechaFinal")).toDate());
    alarma1_->setText(rs.text(QStringLiteral("Alarma1")));
    alarma2_->setText(rs.text(QStringLiteral("Alarma2")));
    establecimiento_->setText(rs.text(QStringLiteral("Establecimiento")));
    pEmision_->setText(rs.text(QStringLiteral("PEmision")));
    codigoDoc_->setText(rs.text(QStringLiteral("CodigoDoc")));
    cai_->setText(rs.text(QStringLiteral("CAI")));
    (rs.field(QStringLiteral("Estado")).toInt() == 1 ? activa_ : inactiva_)->setChecked(true);
    auditoria_->mostrar(rs);
    // Only an exact "N" from the server blocks the save. The boxes themselves stay open to typing;
    // the button alone is locked.
    grabar_->setEnabled(rs.text(QStringLiteral("Modifica")) != QLatin1String("N"));
}

// Texts are copied as typed, with no trimming or conversion, and the two radio buttons travel as
// the single flag `activa`.
Valores frmCat_SeriesFacturasResolucionesData::valores() const
{
    Valores v;
    v.inicial = inicial_->text();
    v.final_ = final_->text();
    v.alarma1 = alarma1_->text();
    v.alarma2 = alarma2_->text();
    v.establecimiento = establecimiento_->text();
    v.pEmision = pEmision_->text();
    v.codigoDoc = codigoDoc_->text();
    v.cai = cai_->text();
    v.fechaInicial = fechaInicial_->fecha();
    v.fechaFinal = fechaFinal_->fecha();
    v.activa = activa_->isChecked();
    return v;
}

void frmCat_SeriesFacturasResolucionesData::Grabar()
{
    // The entries are read once, before the checks and the question, so what is saved is exactly
    // what was checked and confirmed.
    const Valores v = valores();
    if (const auto a = Revisar(v)) {
        Funciones::MostrarError(a->texto);
        // The lookup may find nothing, and then the message alone is shown.
        if (QWidget* w = findChild<QWidget*>(a->control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!Funciones::Preguntar(Confirmacion(), QStringLiteral("Continuar?"))) return;
    // A No to the question or a failed save returns with the window still open, so the entries are
    // kept for another try.
    if (!Funciones::Grabar(SentenciaGrabar(v, id_, serie_->text(), tipo_->text(), Sesion::gIdUsuario))) return;
    // The list is refilled before this window closes. The cast gives null when the origin is null
    // or some other kind of window, and then the save simply ends without a refresh.
    if (auto* lista = qobject_cast<frmCat_SeriesFacturasResolucionesCon*>(origen_.data())) lista->Llenar();
    close();
}
