#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace ui {
class ColumnaMarca;
class Grilla;
}  // namespace ui

// "Autorizacion de Listados de Precios": the lines of a special list (the catalog states
// "IDListaPrecios", "Descripcion" and "IdMoneda") with their tick, each click written at once.
class frmCat_ListasPreciosAut : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosAut(const shell::ArgumentosVentana& argumentos = {});

    void GetData();
    // "Autorizar lista completa".
    void AutorizarTodo();
    // "Ver Clientes Afectos".
    void VerClientes();

    // Grid columns (1 = hidden line key).
    static constexpr int kColIdTabla = 1, kColAutorizado = 2, kColCosto = 6, kColGanancia = 10, kColMargen = 11;

protected:
    void alReactivar() override { GetData(); }
    void showEvent(QShowEvent* e) override;

private:
    void alMarcar(int fila, bool marcada);

    QString idLista_;
    bool mostrada_ = false, conCostos_ = true;
    ui::Grilla* vsData_ = nullptr;
    ui::ColumnaMarca* marca_ = nullptr;
};

// "Clientes en listado de precios": the customers bound to a special list; bound through the
// multi-purpose picker, unbound here.
class frmCat_ListasPreciosCli : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosCli(const shell::ArgumentosVentana& argumentos = {});

    void GetData();
    void Agregar();
    void Eliminar();

protected:
    void alReactivar() override { GetData(); }
    void showEvent(QShowEvent* e) override;

private:
    QString idLista_;
    bool mostrada_ = false;
    QLabel* IDListaPrecios_ = nullptr;
    QLineEdit* cConsulta_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
};
