#include "customers/frmcat_backoffice.h"

#include "base/globales.h"
#include "shell/frmcon_usuarios.h"
#include "shell/llamadas.h"
#include "shell/zconsultas.h"
#include "ui/consulta.h"

#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_BackOfficeLogica;

namespace {

QList<ui::ColumnaFila<Fila>> columnas(const QString& segunda)
{
    return {{QStringLiteral("Codigo"), [](const Fila& f) { return f.codigo; }}, {segunda, [](const Fila& f) { return f.nombre; }}};
}

void mostrar(ui::Lista<Fila, ui::VistaTabla>& lista, std::optional<std::vector<Fila>> filas)
{
    lista.mostrar(filas ? std::move(*filas) : std::vector<Fila>{});
    lista.vista()->ajustarColumnas();
}

}  // namespace

frmCat_BackOfficeCon::frmCat_BackOfficeCon(const shell::ArgumentosVentana& a) : vsData_(this, "vsData", columnas(QStringLiteral("Usuario")), true)
{
    setObjectName(QStringLiteral("frmCat_BackOfficeCon"));
    setWindowTitle(QStringLiteral("Back Office Ventas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(this, "Toolbar1",
                                        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .icono = QStyle::SP_FileIcon,
                                          .ejecutar = [this] { Nuevo(); }},
                                         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .icono = QStyle::SP_TrashIcon,
                                          .ejecutar = [this] { Eliminar(); }},
                                         {.clave = QStringLiteral("V"), .texto = QStringLiteral("Vendedores"), .icono = QStyle::SP_FileIcon,
                                          .ejecutar = [this] { Vendedores(); }},
                                         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .icono = QStyle::SP_ArrowBack,
                                          .ejecutar = [this] { close(); }, .separadorAntes = true}},
                                        ui::EstiloBarra::IconoSobreTexto, true);
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(520, 380);
}

void frmCat_BackOfficeCon::getBO()
{
    mostrar(vsData_, ListarUsuarios(shell::Llamadas::Reales()));
}

void frmCat_BackOfficeCon::Nuevo()
{
    ui::ProtocoloPermisos p;
    p.usuarios = Candidatos();
    // The grant belongs to this request alone: the permission editor's own use of the picker never sees it.
    p.darAccesoBO = DarAcceso(Sesion::gIdUsuario);
    p.origen = this;
    QPointer<frmCat_BackOfficeCon> yo(this);
    p.alDevolver = [yo] {
        if (yo) yo->getBO();
    };
    frmCon_Usuarios::Mostrar(std::move(p));
}

void frmCat_BackOfficeCon::Eliminar()
{
    const Fila* f = vsData_.elegida();
    if (f && EliminarUsuario(shell::Llamadas::Reales(), *f, Sesion::gIdUsuario)) getBO();
}

void frmCat_BackOfficeCon::Vendedores()
{
    if (const Fila* f = vsData_.elegida()) frmCat_BackOfficeVendedores::Abrir(this, {.idBo = f->codigo, .nombre = f->nombre});
}

frmCat_BackOfficeVendedores* frmCat_BackOfficeVendedores::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_BackOfficeVendedores(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_BackOfficeVendedores::frmCat_BackOfficeVendedores(const Apertura& a)
    : apertura_(a), vsData_(this, "vsData", columnas(QStringLiteral("Vendedor")), true)
{
    setObjectName(QStringLiteral("frmCat_BackOfficeVendedores"));
    setWindowTitle(TituloVendedores({a.idBo, a.nombre}));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idBo);
    QToolBar* barra = ui::barraAcciones(this, "Toolbar1",
                                        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .icono = QStyle::SP_FileIcon,
                                          .ejecutar = [this] { Nuevo(); }},
                                         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .icono = QStyle::SP_TrashIcon,
                                          .ejecutar = [this] { Eliminar(); }},
                                         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .icono = QStyle::SP_ArrowBack,
                                          .ejecutar = [this] { close(); }, .separadorAntes = true}},
                                        ui::EstiloBarra::IconoSobreTexto, true);
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(520, 380);
}

void frmCat_BackOfficeVendedores::Llenar()
{
    mostrar(vsData_, ListarVendedores(shell::Llamadas::Reales(), apertura_.idBo));
}

void frmCat_BackOfficeVendedores::Nuevo()
{
    ui::ProtocoloConsulta p;
    p.tipo = 10;
    p.origen = this;
    // The chosen seller joins the user here; the list shows it when the user comes back.
    p.alElegir = [idBo = apertura_.idBo](const ui::Fila& fila) {
        return Agregar(shell::Llamadas::Reales(), idBo, fila.value(0), Sesion::gIdUsuario);
    };
    zConsultas::Mostrar(std::move(p));
}

void frmCat_BackOfficeVendedores::Eliminar()
{
    const Fila* f = vsData_.elegida();
    if (f && EliminarVendedor(shell::Llamadas::Reales(), *f, apertura_.idBo, Sesion::gIdUsuario)) Llenar();
}
