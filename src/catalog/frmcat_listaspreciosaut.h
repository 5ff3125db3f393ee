#pragma once
#include "catalog/frmcat_listaspreciosaut_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLabel;
class QLineEdit;

namespace ui {
class ColumnaMarca;
class Grilla;
}  // namespace ui

// "Autorizacion de Listados de Precios": the lines of a special list with their tick, each click
// written at once.
class frmCat_ListasPreciosAut : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idListaPrecios;
        QString descripcion;
        QString moneda;
    };
    static frmCat_ListasPreciosAut* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosAut(const Apertura& apertura);

    void GetData();
    // "Autorizar lista completa".
    void AutorizarTodo();
    // "Ver Clientes Afectos".
    void VerClientes();

    // Grid columns (1 = hidden line key).
    static constexpr int kColIdTabla = 1, kColAutorizado = 2, kColCosto = 6, kColGanancia = 10, kColMargen = 11;

protected:
    void alAbrir() override { GetData(); }
    void alReactivar() override { GetData(); }

private:
    void alMarcar(int fila, bool marcada);

    QString idLista_;
    bool conCostos_ = true;
    ui::Grilla* vsData_ = nullptr;
    ui::ColumnaMarca* marca_ = nullptr;
};

// "Clientes en listado de precios": the customers bound to a special list; bound through the
// multi-purpose picker, unbound here.
class frmCat_ListasPreciosCli : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idListaPrecios;
        QString descripcion;
    };
    static frmCat_ListasPreciosCli* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosCli(const Apertura& apertura);

    void GetData();
    void Agregar();
    void Eliminar();

protected:
    void alAbrir() override { GetData(); }
    void alReactivar() override { GetData(); }

private:
    QString idLista_;
    QLabel* IDListaPrecios_ = nullptr;
    QLineEdit* cConsulta_ = nullptr;
    ui::Lista<frmCat_ListasPreciosAutLogica::Cliente> lvData_;
};
