-- The settings store loads every table listed here: the application tables once at start-up, the
-- drawing tables as the defaults of each drawing (a drawing keeps its own values). Rows are read in
-- insertion order, and a key is looked up in the first table that holds it, so every key lives in
-- exactly one table. Each settings file creates its table and lists it here.
--
-- Every settings table has the columns dataName, dataValue and dataType, in this order.
-- dataType: 0 integer, 1 real (a point as decimal separator), 2 text, 3 object handle (hex).
CREATE TABLE tbl_Appl_Tables (
    tableName TEXT NOT NULL UNIQUE
);

CREATE TABLE tbl_Dwg_Tables (
    tableName TEXT NOT NULL UNIQUE
);
