-- The cash boxes a counter terminal may be bound to.
CREATE OR REPLACE FUNCTION xopgetcajas_34()
RETURNS TABLE ("IdCaja" integer, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcaja, c.nombre FROM cajas c WHERE c.estado = 'A' ORDER BY c.idcaja
$$;
