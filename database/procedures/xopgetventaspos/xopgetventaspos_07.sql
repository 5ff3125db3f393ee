-- Whether the retail counter may open: an empty Error says yes. The call carries no workstation, so
-- the database answers for the installation: at least one active counter terminal must be defined.
CREATE OR REPLACE FUNCTION xopgetventaspos_07()
RETURNS TABLE ("Error" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT CASE WHEN EXISTS (SELECT 1 FROM ventas_pos WHERE estado = 'A') THEN ''
           ELSE 'NO HAY TERMINALES DE PUNTO DE VENTA ACTIVAS, CONSULTE CON EL ADMINISTRADOR DEL SISTEMA' END
$$;
