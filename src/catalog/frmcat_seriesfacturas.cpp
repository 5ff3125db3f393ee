/*
 * Lists the invoice series in a filtered grid and opens the windows that work on the selected one.
 * The first show and Enter in the search box both run GetSeriesFac, which empties the grid and
 * fills it again from the database. Toolbar keys arrive at Accion, which reads the series from the
 * grid at that moment and does nothing when an action needs one and none is selected. The windows
 * it opens receive this one as their origin, and the editor calls GetSeriesFac through it after a
 * successful save.
 */
#include "catalog/frmcat_seriesfacturas.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "shell/conexion.h"
#include "shell/frmpermisoscon.h"
#include "shell/sesion.h"
#include "ui/consulta.h"
#include "ui/controles.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

frmCat_SeriesFacturas::frmCat_SeriesFacturas(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_SeriesFacturas"));
    setWindowTitle(QStringLiteral("Series Facturas"));
    setAttribute(Qt::WA_DeleteOnClose);

    // An empty tip leaves the button's caption as its tip.
    auto* toolbar = catalog::BarraAcciones(this,
                                           {{{"N", "Nuevo", "Agregar Rango"}},
                                            {{"M", "Modificar", "Modificar Rango"}},
                                            {{"E", "Eliminar", "Eliminar Rango"}},
                                            {{"R", "Resoluciones", ""}},
                                            {{"Us", "Usuarios", ""}},
                                            {{"S", "Salir", "Menu Principal"}}},
                                           [this](const QString& c) { Accion(c); });
    // No selector deletes a series.
    toolbar->findChild<QAction*>(QStringLiteral("E"))->setEnabled(false);

    consulta_ = ui::control<QLineEdit>(this, "Consulta");
    consulta_->setMaxLength(50);
    vsData_ = catalog::GrillaLista(this, QStringLiteral("vsData"),
                                   {QStringLiteral("Serie"), QStringLiteral("Descripción"), QStringLiteral("Estado"), QStringLiteral("Tipo")});

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    filtro->addWidget(consulta_, 1);
    QVBoxLayout* cuerpo = catalog::CuerpoLista(this, toolbar);
    cuerpo->addLayout(filtro);
    cuerpo->addWidget(vsData_, 1);
    resize(560, 440);

    // The filter goes to the database on Enter, not at each keystroke.
    connect(consulta_, &QLineEdit::returnPressed, this, &frmCat_SeriesFacturas::GetSeriesFac);
}

void frmCat_SeriesFacturas::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Qt sends a show event each time the window is shown again, so abierta_ limits this load to
    // the first one.
    if (abierta_) return;
    abierta_ = true;
    GetSeriesFac();
}

void frmCat_SeriesFacturas::GetSeriesFac()
{
    // Cleared before the query, so a failed read leaves an empty grid and not the rows of an
    // earlier filter.
    vsData_->setRowCount(0);
    db::RecordSet rs;
    // The typed text is wrapped in % on both sides: "A1" is sent as "%A1%" and an empty box as
    // "%%".
    const auto s = db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("01"))
                       .text(QStringLiteral("Consulta"), QLatin1Char('%') + consulta_->text() + QLatin1Char('%'));
    if (!Funciones::Consultar(s, rs)) return;
    ui::llenarGrid(vsData_, {QStringLiteral("Serie"), QStringLiteral("Descripcion"), QStringLiteral("Estado"), QStringLiteral("Tipo")},
                   rs);
}

// Column 0 is Serie in the order given to GrillaLista in the constructor; moving the columns means
// changing this index and the one in descripcionActual. Callers take an empty result as no
// selection.
QString frmCat_SeriesFacturas::serieActual() const
{
    return catalog::TextoElegido(vsData_, 0);
}

QString frmCat_SeriesFacturas::descripcionActual() const
{
    return catalog::TextoElegido(vsData_, 1);
}

void frmCat_SeriesFacturas::abrirEditor(bool nuevo)
{
    // A new series travels with an empty tag, an edit with the selected series as its tag.
    shell::ArgumentosVentana a{this, nuevo, nuevo ? QString() : serieActual()};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SeriesFacturasData"), a)) ui::abrirHija(this, w);
}

void frmCat_SeriesFacturas::Accion(const QString& clave)
{
    if (clave == QLatin1String("N")) {
        abrirEditor(true);
    } else if (clave == QLatin1String("M")) {
        if (!serieActual().isEmpty()) abrirEditor(false);
    } else if (clave == QLatin1String("R")) {
        const QString serie = serieActual();
        // The parameter is read only when a series is selected, because || stops at the first
        // condition that holds.
        if (serie.isEmpty() || Funciones::LeerParametro(QStringLiteral("AutoimpresorHN")) != QLatin1String("S")) return;
        shell::ArgumentosVentana a{this, false, serie, {{QStringLiteral("Tipo"), QStringLiteral("F")}}};
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SeriesFacturasResolucionesCon"), a)) ui::abrirHija(this, w);
    } else if (clave == QLatin1String("Us")) {
        const QString serie = serieActual();
        if (serie.isEmpty()) return;
        ui::ProtocoloPermisos p;
        p.caption = QStringLiteral("Usuarios con acceso a esta serie");
        p.titulo = QStringLiteral("Serie");
        p.id = serie;
        p.descripcion = descripcionActual();
        // All four permission statements carry the series; only granting and revoking add the
        // session's user.
        auto sentencia = [&serie](const char* selector, bool conPermiso, const char* procedimiento) {
            auto s = db::Statement::opcion(QLatin1String(procedimiento), QLatin1String(selector)).text(QStringLiteral("Serie"), serie);
            if (conPermiso) s.text(QStringLiteral("IdUsuarioPermiso"), Sesion::gIdUsuario);
            return s;
        };
        // A selector has a meaning only within its procedure: "02" lists the accesses in
        // xopGetSeriesFacturas but revokes one in xopSetSeriesFacturas, so both arguments must
        // change together.
        p.accesos = sentencia("02", false, "xopGetSeriesFacturas");
        p.darAcceso = sentencia("01", true, "xopSetSeriesFacturas");
        p.quitarAcceso = sentencia("02", true, "xopSetSeriesFacturas");
        p.usuarios = sentencia("03", false, "xopGetSeriesFacturas");
        p.origen = this;
        frmPermisosCon::Mostrar(std::move(p));
    } else if (clave == QLatin1String("S")) {
        close();
    }
}
